#include "logical/Alarm/CalvorAlarmFactory.h"
#include "logical/Alarm/AlarmCenter.h"
#include "tests/logical/Alarm/AcsFactoryFixture.h"
#include "tests/support/Wait.h"

#include <DaxoSDK/DaxoAlarm.h>
#include <Gantrel/Sim.h>

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace tessel
{
namespace
{
using test::ProducedAlarm;

class CalvorAlarmFactoryTest : public test::CAlarmFactoryFixture
{
protected:
    void SetUp() override
    {
        test::CAlarmFactoryFixture::SetUp();
        AbstractDeviceStruct& panel = m_calvor.AddDevice(12);
        panel.strDeviceName = "Panel";
    }

    std::vector<ProducedAlarm> Produce(std::string text)
    {
        DAXO_ALARMER alarmer{};
        m_factory.ReceiveRawData(0x64, &alarmer, text.data(), static_cast<unsigned int>(text.size() + 1));
        return Produced();
    }

    CCalvorAlarmFactory m_factory;
};

struct PanelCase
{
    const char* name;
    const char* text;
    int type;
    IAlarm::ObjectType objectType;
    unsigned int objectID;
};

void PrintTo(const PanelCase& c, std::ostream* os)
{
    *os << c.name;
}

class CalvorEventTest : public CalvorAlarmFactoryTest, public ::testing::WithParamInterface<PanelCase>
{
};

TEST_P(CalvorEventTest, KindOneIsAZoneEventAnythingElseADeviceEvent)
{
    const auto alarms = Produce(GetParam().text);
    ASSERT_EQ(alarms.size(), 1u);
    const ProducedAlarm& alarm = alarms[0];
    EXPECT_EQ(alarm.eType, GetParam().type);
    EXPECT_EQ(alarm.eObjectType, GetParam().objectType);
    EXPECT_EQ(alarm.uiObjectID, GetParam().objectID);
    EXPECT_EQ(alarm.strObjectName, "");
    EXPECT_EQ(alarm.uiDeviceID, 12u);
    EXPECT_EQ(alarm.strDeviceName, "Panel");
    EXPECT_EQ(alarm.strPluginID, kCalvorPlugin);
    EXPECT_EQ(alarm.tOccurred, 1600000000);
    EXPECT_EQ(alarm.strDetails, "Zone alarm");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CalvorEventTest,
    ::testing::Values(
        PanelCase{"Zone", "12_1_3#0_Zone alarm_1600000000", 206000, IAlarm::OBJECT_CALVOR_SECOND, 3},
        PanelCase{"Device", "12_0_3#0_Zone alarm_1600000000", 205500, IAlarm::OBJECT_CALVOR_FIRST, 12},
        PanelCase{"KindWithLeadingZero", "12_01_3#0_Zone alarm_1600000000", 205500, IAlarm::OBJECT_CALVOR_FIRST, 12},
        PanelCase{"KindWithTrailingBlank", "12_1 _3#0_Zone alarm_1600000000", 205500, IAlarm::OBJECT_CALVOR_FIRST, 12},
        PanelCase{"ExtraSectionsAndFields", "12_1_3_9#0_Zone alarm_1600000000_x#more_1_2", 206000,
                  IAlarm::OBJECT_CALVOR_SECOND, 3}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CalvorAlarmFactoryTest, IncompleteTextsAndUnknownPanelsMakeNothing)
{
    for (const char* text :
         {"", "12_1_3", "12_1_3#0_Zone alarm", "12_1#0_Zone alarm_1600000000", "13_1_3#0_Zone alarm_1600000000", "#"})
    {
        EXPECT_TRUE(Produce(text).empty()) << text;
    }
}

TEST_F(CalvorAlarmFactoryTest, TextIsReadNoFurtherThanItsLength)
{
    // No terminating zero: the length alone ends the text.
    char text[] = {'1', '2', '_', '1', '_', '3', '#', '0', '_', 'd', '_', '5', '9'};
    DAXO_ALARMER alarmer{};
    m_factory.ReceiveRawData(0x64, &alarmer, text, sizeof(text) - 1);
    m_factory.ReceiveRawData(0x64, &alarmer, nullptr, 10);
    const auto alarms = Produced();
    ASSERT_EQ(alarms.size(), 1u);
    EXPECT_EQ(alarms[0].tOccurred, 5);
    EXPECT_EQ(alarms[0].strDetails, "d");
}

// The panel's own callback carries command 0x64 to the panel factory of the started centre, and once the
// centre has stopped the panel's alarms reach nothing.
TEST_F(CalvorAlarmFactoryTest, APanelAlarmFromThePanelCallbackIsAnAlarmOfThePanel)
{
    GantrelSim::Reset();
    CAlarmCenter* center = Tamber::CSingleton<CAlarmCenter>::Instance();
    center->InitCenter();
    std::string text = "12_1_3#0_Zone alarm_1600000000";
    DAXO_ALARMER alarmer{};
    EXPECT_TRUE(GantrelSim::RaiseCalvorAlarm(0x64, &alarmer, text.data(), static_cast<unsigned int>(text.size() + 1)));
    EXPECT_TRUE(test::WaitFor([this] { return m_listener.Count() >= 1; }));
    center->UninitCenter();
    const auto alarms = m_listener.Take();
    ASSERT_EQ(alarms.size(), 1u);
    EXPECT_EQ(alarms[0].eType, 206000);
    EXPECT_EQ(alarms[0].eObjectType, IAlarm::OBJECT_CALVOR_SECOND);
    EXPECT_EQ(alarms[0].strDeviceName, "Panel");
    EXPECT_FALSE(GantrelSim::RaiseCalvorAlarm(0x64, &alarmer, text.data(), static_cast<unsigned int>(text.size() + 1)));
}

// The panel layer need not count its text: without a length the text runs to its zero.
TEST_F(CalvorAlarmFactoryTest, TextHandedWithoutALengthIsReadToItsZero)
{
    std::string text = "12_1_3#0_Zone alarm_1600000000";
    DAXO_ALARMER alarmer{};
    m_factory.ReceiveRawData(0x64, &alarmer, text.data(), 0);
    const auto alarms = Produced();
    ASSERT_EQ(alarms.size(), 1u);
    EXPECT_EQ(alarms[0].eType, 206000);
    EXPECT_EQ(alarms[0].strDetails, "Zone alarm");
    EXPECT_EQ(alarms[0].tOccurred, 1600000000);
}

TEST_F(CalvorAlarmFactoryTest, FieldsWithoutNumbersReadAsZero)
{
    m_calvor.AddDevice(0).strDeviceName = "Panel 0";
    const auto alarms = Produce("x_1_y#0_d_later");
    ASSERT_EQ(alarms.size(), 1u);
    EXPECT_EQ(alarms[0].strDeviceName, "Panel 0");
    EXPECT_EQ(alarms[0].uiObjectID, 0u);
    EXPECT_EQ(alarms[0].tOccurred, 0);
}
} // namespace
} // namespace tessel
