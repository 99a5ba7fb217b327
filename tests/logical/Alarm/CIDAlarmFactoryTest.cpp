#include "logical/Alarm/CIDAlarmFactory.h"
#include "tests/logical/Alarm/AcsFactoryFixture.h"

#include <DaxoSDK/DaxoAlarm.h>

#include <gtest/gtest.h>

#include <cstring>
#include <ctime>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace tessel
{
namespace
{
using test::ProducedAlarm;

// A report with every number at its "none" value and no texts.
tagDAXO_CID_ALARM NoneReport(const char* code)
{
    tagDAXO_CID_ALARM report{};
    std::strncpy(report.sCIDCode, code, sizeof(report.sCIDCode));
    report.byReportType = 0;
    report.byUserType = 0xFF;
    report.wKeyUserNo = 0xFFFF;
    report.byKeypadNo = 0xFF;
    report.bySubSysNo = 0xFF;
    report.wZoneNo = 0xFFFF;
    report.byChannelNo = 0xFF;
    report.byDiskNo = 0xFF;
    report.wModuleAddr = 0xFFFF;
    return report;
}

template <std::size_t N> void Fill(char (&field)[N], const std::string& text)
{
    std::memcpy(field, text.data(), text.size() < N ? text.size() : N);
}

struct LineCase
{
    const char* name;
    std::function<tagDAXO_CID_ALARM()> report;
    std::string line;
};

void PrintTo(const LineCase& c, std::ostream* os)
{
    *os << c.name;
}

class CIDDetailsLineTest : public ::testing::TestWithParam<LineCase>
{
protected:
    void SetUp() override { test::UseEnglishAlarmTexts(); }
};

TEST_P(CIDDetailsLineTest, SpellsTheReportOut)
{
    EXPECT_EQ(details::GetAlarmInfo(GetParam().report()), GetParam().line);
}

const std::string kName32 = "abcdefghijklmnopqrstuvwxyz012345";

INSTANTIATE_TEST_SUITE_P(
    Cases, CIDDetailsLineTest,
    ::testing::Values(
        LineCase{"KeypadUser",
                 []
                 {
                     auto r = NoneReport("1103");
                     Fill(r.sCenterAccount, "402");
                     r.byReportType = 1;
                     r.byUserType = 1;
                     r.wKeyUserNo = 5;
                     r.bySubSysNo = 1;
                     r.wZoneNo = 2;
                     return r;
                 },
                 "CID Code:1103 CID Description:Instant Alarm Center Account402 Report Type:Area Alarm Keyboard User "
                 "No:5 Subsystem No:1 Area No:3 "},
        LineCase{"ReportTypeOutOfRangeAndNetworkUser",
                 []
                 {
                     auto r = NoneReport("3941");
                     r.byReportType = 9;
                     r.byUserType = 0;
                     Fill(r.sUserName, "admin");
                     return r;
                 },
                 "CID Code:3941 CID Description:Tampering Alarm Stopped Report Type: Network User:admin "},
        LineCase{"KeypadUserWithoutNumber",
                 []
                 {
                     auto r = NoneReport("1103");
                     r.byReportType = 7;
                     r.byUserType = 1;
                     return r;
                 },
                 "CID Code:1103 CID Description:Instant Alarm Report Type:Other Alarm "},
        LineCase{"TelephoneUserWithAFullName",
                 []
                 {
                     auto r = NoneReport("3979");
                     r.byUserType = 2;
                     Fill(r.sUserName, kName32);
                     return r;
                 },
                 "CID Code:3979 CID Description:Add Wireless Siren Report Type: Telphone No:" + kName32 + " "},
        LineCase{"OtherUserTypeHasNoUser",
                 []
                 {
                     auto r = NoneReport("1103");
                     r.byUserType = 3;
                     Fill(r.sUserName, "admin");
                     r.wKeyUserNo = 5;
                     return r;
                 },
                 "CID Code:1103 CID Description:Instant Alarm Report Type: "},
        LineCase{"NetworkUserWithoutName",
                 []
                 {
                     auto r = NoneReport("1103");
                     r.byUserType = 0;
                     return r;
                 },
                 "CID Code:1103 CID Description:Instant Alarm Report Type: "},
        LineCase{"CodeWithoutDescription", [] { return NoneReport("1999"); },
                 "CID Code:1999 CID Description: Report Type: "},
        LineCase{"NoCode", [] { return NoneReport(""); }, "CID Code: CID Description: Report Type: "},
        LineCase{"EveryNumber",
                 []
                 {
                     auto r = NoneReport("1940");
                     Fill(r.sCenterAccount, "123456");
                     r.byReportType = 2;
                     r.byKeypadNo = 4;
                     r.bySubSysNo = 0;
                     r.wZoneNo = 0;
                     r.byChannelNo = 1;
                     r.byDiskNo = 3;
                     r.wModuleAddr = 258;
                     Fill(r.sSerialNo, "ABCDEFGHI");
                     return r;
                 },
                 "CID Code:1940 CID Description:Motion Detection Alarm Started Center Account123456 Report Type:Video "
                 "Alarm Keyboard No:4 Subsystem No:0 Area No:1 Channel No:1 Disk No:3 Module Add.:258 Serial "
                 "No:ABCDEFGHI "}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CIDTranslateTest, LeadingDigitsSelectTheDescription)
{
    test::UseEnglishAlarmTexts();
    EXPECT_EQ(details::CIDAlarmTranslate("1103"), "Instant Alarm");
    EXPECT_EQ(details::CIDAlarmTranslate("1126"), "TimeOut Zone Alarm");
    EXPECT_EQ(details::CIDAlarmTranslate("3941"), "Tampering Alarm Stopped");
    EXPECT_EQ(details::CIDAlarmTranslate("3979"), "Add Wireless Siren");
    EXPECT_EQ(details::CIDAlarmTranslate("3941x"), "Tampering Alarm Stopped");
    for (const char* code : {"", "1999", "x3941", "0", "99999999999999999999"})
    {
        EXPECT_EQ(details::CIDAlarmTranslate(code), "") << code;
    }
}

TEST(CIDTranslateTest, SixteenBitNumbersInDecimal)
{
    EXPECT_EQ(UShortToStdString(0), "0");
    EXPECT_EQ(UShortToStdString(65535), "65535");
}

class CIDAlarmFactoryTest : public test::CAlarmFactoryFixture
{
protected:
    void SetUp() override
    {
        test::CAlarmFactoryFixture::SetUp();
        test::UseEnglishAlarmTexts();
        auto device = m_norv.AddDevice("host-guid", 7);
        device->stRecord.strDeviceName = "Alarm host";
        m_norv.AddRegion("host-guid", "region-2", 2);
        m_norv.AddChannel("host-guid", "channel-2", 2);
        m_norv.AddChannel("host-guid", "channel-33", 33);
        m_norv.AddChannel("host-guid", "channel-34", 34);
    }

    std::vector<ProducedAlarm> Produce(tagDAXO_CID_ALARM report, int loginID = 7,
                                       unsigned int length = sizeof(tagDAXO_CID_ALARM))
    {
        DAXO_ALARMER alarmer{};
        alarmer.lUserID = loginID;
        m_factory.ReceiveRawData(0x1127, &alarmer, reinterpret_cast<char*>(&report), length);
        return Produced();
    }

    CCIDAlarmFactory m_factory;
};

TEST_F(CIDAlarmFactoryTest, ReportBecomesADeviceInformationAlarmLinkedThroughItsChannel)
{
    // Channel 1 is known only as 33; tampering codes take the channel's tamper linkage (event type 10).
    m_lookup.mapCameras["channel-33"] = {5, {{10, 77}, {11, 78}}};
    auto report = NoneReport("3941");
    report.byUserType = 1;
    report.wKeyUserNo = 5;
    report.bySubSysNo = 1;
    report.wZoneNo = 2;
    report.byChannelNo = 1;
    Fill(report.sUserName, "admin");
    const std::time_t before = std::time(nullptr);
    const auto alarms = Produce(report);
    ASSERT_EQ(alarms.size(), 1u);
    const ProducedAlarm& alarm = alarms[0];
    EXPECT_EQ(alarm.eType, 1600);
    EXPECT_EQ(alarm.eObjectType, IAlarm::OBJECT_DEVICE_INFO);
    EXPECT_EQ(alarm.strDeviceGUID, "host-guid");
    EXPECT_EQ(alarm.strDeviceName, "Alarm host");
    EXPECT_EQ(alarm.eCategory, Device::ENCODE_DEVICE);
    EXPECT_EQ(alarm.strPluginID, kNorvPlugin);
    EXPECT_GE(alarm.tOccurred, before);
    EXPECT_LE(alarm.tOccurred, std::time(nullptr));
    EXPECT_EQ(alarm.strDetails, "CID Code:3941 CID Description:Tampering Alarm Stopped Report Type: Keyboard User No:5 "
                                "Subsystem No:1 Area No:3 Channel No:1 ");
    EXPECT_EQ(alarm.uiRegionNo, 2u);
    EXPECT_EQ(alarm.strRegionGUID, "region-2");
    EXPECT_EQ(alarm.strChannelGUID, "channel-33");
    EXPECT_EQ(alarm.strCIDCode, "3941");
    EXPECT_EQ(alarm.uiSubSysNo, 1u);
    EXPECT_EQ(alarm.uiUserType, 1u);
    EXPECT_EQ(alarm.strUserName, "admin");
    EXPECT_EQ(alarm.uiKeyUserNo, 5u);
    EXPECT_EQ(alarm.uiCameraID, 77u);
}

TEST_F(CIDAlarmFactoryTest, ChannelIsTakenAsNumberedBeforeTheSecondBlock)
{
    m_lookup.mapCameras["channel-2"] = {6, {}};
    auto report = NoneReport("1103");
    report.byChannelNo = 2;
    const auto alarms = Produce(report);
    ASSERT_EQ(alarms.size(), 1u);
    EXPECT_EQ(alarms[0].strChannelGUID, "channel-2");
    // A code without a linkage of its own takes the channel's own camera.
    EXPECT_EQ(alarms[0].uiCameraID, 6u);
}

TEST_F(CIDAlarmFactoryTest, NoneValuesAndUnknownObjects)
{
    auto report = NoneReport("1940");
    report.byUserType = 200;
    auto alarms = Produce(report);
    ASSERT_EQ(alarms.size(), 1u);
    EXPECT_EQ(alarms[0].uiRegionNo, ALARM_NO_ID);
    EXPECT_EQ(alarms[0].strRegionGUID, "");
    EXPECT_EQ(alarms[0].strChannelGUID, "");
    EXPECT_EQ(alarms[0].uiSubSysNo, ALARM_NO_ID);
    EXPECT_EQ(alarms[0].uiKeyUserNo, ALARM_NO_ID);
    EXPECT_EQ(alarms[0].uiUserType, 200u);
    EXPECT_EQ(alarms[0].uiCameraID, ALARM_NO_ID);

    // A zone and a channel the host does not have keep their numbers, without GUIDs.
    report.wZoneNo = 9;
    report.byChannelNo = 9;
    alarms = Produce(report);
    ASSERT_EQ(alarms.size(), 1u);
    EXPECT_EQ(alarms[0].uiRegionNo, 9u);
    EXPECT_EQ(alarms[0].strRegionGUID, "");
    EXPECT_EQ(alarms[0].strChannelGUID, "");
}

TEST_F(CIDAlarmFactoryTest, UnknownLoginOrShortRecordMakesNothing)
{
    EXPECT_TRUE(Produce(NoneReport("1103"), 8).empty());
    EXPECT_TRUE(Produce(NoneReport("1103"), 7, sizeof(tagDAXO_CID_ALARM) - 1).empty());
}
} // namespace
} // namespace tessel
