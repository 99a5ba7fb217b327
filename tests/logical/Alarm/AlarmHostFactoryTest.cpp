#include "logical/Alarm/AUXAlarmResultFactory.h"
#include "logical/Alarm/DataUploadAlarmFactory.h"
#include "logical/Alarm/ExternalDeviceAlarmFactory.h"
#include "logical/Alarm/SensorAlarmFactory.h"
#include "logical/Alarm/SensorValueUploadAlarmFactory.h"
#include "logical/Alarm/SwitchAlarmFactory.h"
#include "logical/Common/ConvertUtil.h"
#include "tests/logical/Alarm/DeviceAlarmFactoryTest.h"

#include <gmock/gmock.h>

#include <cstring>
#include <ctime>
#include <ostream>

namespace tessel::test
{
namespace
{
using ::testing::IsEmpty;
using ::testing::SizeIs;

constexpr int kAuxCommand = 0x2820;
constexpr int kSensorCommand = 0x1121;
constexpr int kSwitchCommand = 0x1122;
constexpr int kValueCommand = 0x1120;
constexpr int kDataCommand = 0x1129;
constexpr int kExternalCommand = 0x1128;
constexpr unsigned int kNoID = 0xFFFFFFFF;

tagDAXO_AUX_ALARM_RESULT Aux(unsigned char kind, unsigned int channel, unsigned char wireless)
{
    tagDAXO_AUX_ALARM_RESULT record{};
    record.byAlarmType = kind;
    record.dwChannel = channel;
    record.byWirelessInputNo = wireless;
    return record;
}

AbstractAlarmInputStruct Input(const std::string& guid, int no, const std::string& name)
{
    AbstractAlarmInputStruct input;
    input.strPluginID = "norv-plugin";
    input.strDeviceGUID = "dev-1";
    input.strDeviceName = "Host";
    input.eDeviceCategory = Device::ENCODE_DEVICE;
    input.strAlarmInputGUID = guid;
    input.iAlarmInputNo = no;
    input.strAlarmInputName = name;
    return input;
}

// The record names the host as its device and occurred at production, between before and now.
void ExpectHostRecord(const SeenAlarm& alarm, std::time_t before)
{
    EXPECT_EQ(alarm.deviceGUID, "dev-1");
    EXPECT_EQ(alarm.deviceName, "Host");
    EXPECT_EQ(alarm.category, Device::ENCODE_DEVICE);
    EXPECT_EQ(alarm.pluginID, "norv-plugin");
    EXPECT_GE(alarm.occurred, before);
    EXPECT_LE(alarm.occurred, std::time(nullptr));
}
} // namespace

class AlarmHostFactoryTest : public CDeviceAlarmFactoryTest
{
protected:
    void SetUp() override
    {
        CDeviceAlarmFactoryTest::SetUp();
        m_norv.AddChannel("dev-1", "ch-1", 1)->stRecord.strChannelName = "Gate";
        m_norv.AddChannel("dev-1", "ch-2", 2)->stRecord.strChannelName = "Yard";
        m_device->vecWirelessAlarmInputs = {Input("wl-a", 4, "Window"), Input("wl-b", 5, "Door"),
                                            Input("wl-c", 5, "Door 2")};
        m_device->vecHelpAlarmInputs = {Input("help-1", 9, "Help")};
    }
    CAUXAlarmResultFactory m_aux;
};

TEST_F(AlarmHostFactoryTest, PirAlarmNamesItsChannelWithoutPictures)
{
    const std::time_t before = std::time(nullptr);
    const auto alarms = ProduceRecord(m_aux, kAuxCommand, Aux(1, 2, 5));
    ASSERT_THAT(alarms, SizeIs(1));
    EXPECT_EQ(alarms[0].type, 801);
    EXPECT_EQ(alarms[0].objectType, IAlarm::OBJECT_CHANNEL);
    EXPECT_EQ(alarms[0].objectGUID, "ch-2");
    EXPECT_EQ(alarms[0].objectName, "Yard");
    ExpectHostRecord(alarms[0], before);
    EXPECT_EQ(alarms[0].picID, kNoID);
    EXPECT_EQ(alarms[0].picID2, kNoID);
}

TEST_F(AlarmHostFactoryTest, WirelessAlarmTakesTheFirstInputWithItsNumber)
{
    const std::time_t before = std::time(nullptr);
    const auto alarms = ProduceRecord(m_aux, kAuxCommand, Aux(2, 1, 5));
    ASSERT_THAT(alarms, SizeIs(1));
    EXPECT_EQ(alarms[0].type, 802);
    EXPECT_EQ(alarms[0].objectType, IAlarm::OBJECT_ALARM_INPUT);
    EXPECT_EQ(alarms[0].objectGUID, "wl-b");
    EXPECT_EQ(alarms[0].objectName, "Door");
    ExpectHostRecord(alarms[0], before);
}

TEST_F(AlarmHostFactoryTest, HelpAlarmIgnoresTheChannelAndWirelessNumbers)
{
    const std::time_t before = std::time(nullptr);
    const auto alarms = ProduceRecord(m_aux, kAuxCommand, Aux(3, 77, 77));
    ASSERT_THAT(alarms, SizeIs(1));
    EXPECT_EQ(alarms[0].type, 803);
    EXPECT_EQ(alarms[0].objectType, IAlarm::OBJECT_ALARM_INPUT);
    EXPECT_EQ(alarms[0].objectGUID, "help-1");
    EXPECT_EQ(alarms[0].objectName, "Help");
    ExpectHostRecord(alarms[0], before);
}

TEST_F(AlarmHostFactoryTest, AuxRecordsThatNameNothingKnownMakeNoAlarm)
{
    EXPECT_THAT(ProduceRecord(m_aux, kAuxCommand, Aux(1, 3, 0)), IsEmpty()); // no channel 3
    EXPECT_THAT(ProduceRecord(m_aux, kAuxCommand, Aux(2, 1, 6)), IsEmpty()); // no wireless input 6
    EXPECT_THAT(ProduceRecord(m_aux, kAuxCommand, Aux(4, 1, 5)), IsEmpty()); // no such kind
    EXPECT_THAT(ProduceRecord(m_aux, kAuxCommand, Aux(0, 1, 5)), IsEmpty());
    for (const unsigned char kind : {1, 2, 3})
    {
        EXPECT_THAT(ProduceRecord(m_aux, kAuxCommand, Aux(kind, 1, 5), kUnknownLogin), IsEmpty()) << int{kind};
    }
    m_device->vecHelpAlarmInputs.clear();
    EXPECT_THAT(ProduceRecord(m_aux, kAuxCommand, Aux(3, 1, 5)), IsEmpty());
    m_device->vecWirelessAlarmInputs.clear();
    EXPECT_THAT(ProduceRecord(m_aux, kAuxCommand, Aux(2, 1, 5)), IsEmpty());
}

TEST_F(AlarmHostFactoryTest, AuxRecordOfAnotherLengthIsRefused)
{
    std::vector<char> bytes = Bytes(Aux(1, 1, 0));
    bytes.push_back(0);
    EXPECT_THAT(Produce(m_aux, kAuxCommand, bytes), IsEmpty());
    bytes.resize(339);
    EXPECT_THAT(Produce(m_aux, kAuxCommand, bytes), IsEmpty());
}

using AlarmHostRecordTest = CDeviceAlarmFactoryTest;

struct KindCase
{
    unsigned char kind;
    int type; // 0: no alarm
};

void PrintTo(const KindCase& c, std::ostream* os)
{
    *os << "kind" << static_cast<int>(c.kind);
}

// The one record of an accepted kind, none for another.
void ExpectKind(const std::vector<SeenAlarm>& alarms, const KindCase& c, int objectType, unsigned int objectID,
                const std::string& objectName, std::time_t before)
{
    if (c.type == 0)
    {
        EXPECT_THAT(alarms, IsEmpty());
        return;
    }
    ASSERT_THAT(alarms, SizeIs(1));
    EXPECT_EQ(alarms[0].type, c.type);
    EXPECT_EQ(alarms[0].objectType, objectType);
    EXPECT_EQ(alarms[0].objectID, objectID);
    EXPECT_EQ(alarms[0].objectName, objectName);
    ExpectHostRecord(alarms[0], before);
}

class SensorKindTest : public CDeviceAlarmFactoryTest, public ::testing::WithParamInterface<KindCase>
{
};

TEST_P(SensorKindTest, KindGivesTheAlarmType)
{
    CSensorAlarmFactory factory;
    tagDAXO_SENSOR_ALARM record{};
    record.byAlarmKind = GetParam().kind;
    record.bySensorNo = 3;
    std::memcpy(record.szSensorName, "Tank", 4);
    const std::time_t before = std::time(nullptr);
    ExpectKind(ProduceRecord(factory, kSensorCommand, record), GetParam(), IAlarm::OBJECT_SENSOR, 3, "Tank", before);
}

INSTANTIATE_TEST_SUITE_P(Kinds, SensorKindTest,
                         ::testing::Values(KindCase{1, 1400}, KindCase{4, 1403}, KindCase{5, 1404}, KindCase{8, 1407},
                                           KindCase{255, 1408}, KindCase{0, 0}, KindCase{9, 0}, KindCase{254, 0}),
                         [](const auto& info) { return "Kind" + std::to_string(info.param.kind); });

TEST_F(AlarmHostRecordTest, SensorNameOfAllThirtyTwoBytesIsTakenWhole)
{
    CSensorAlarmFactory factory;
    tagDAXO_SENSOR_ALARM record{};
    record.byAlarmKind = 1;
    std::memset(record.szSensorName, 'S', sizeof(record.szSensorName));
    record.bySensorNo = 0; // the byte after the name
    const auto alarms = ProduceRecord(factory, kSensorCommand, record);
    ASSERT_THAT(alarms, SizeIs(1));
    EXPECT_EQ(alarms[0].objectName, std::string(32, 'S'));
}

class SwitchKindTest : public CDeviceAlarmFactoryTest, public ::testing::WithParamInterface<KindCase>
{
};

TEST_P(SwitchKindTest, KindGivesTheAlarmTypeAndNumbersCountFromOne)
{
    CSwitchAlarmFactory factory;
    tagDAXO_SWITCH_ALARM record{};
    record.byAlarmKind = GetParam().kind;
    record.wSwitchNo = 0;
    std::memcpy(record.szSwitchName, "Relay", 5);
    const std::time_t before = std::time(nullptr);
    ExpectKind(ProduceRecord(factory, kSwitchCommand, record), GetParam(), IAlarm::OBJECT_SWITCH, 1, "Relay", before);
}

INSTANTIATE_TEST_SUITE_P(Kinds, SwitchKindTest,
                         ::testing::Values(KindCase{1, 1300}, KindCase{2, 1301}, KindCase{3, 1302}, KindCase{0, 0},
                                           KindCase{4, 0}),
                         [](const auto& info) { return "Kind" + std::to_string(info.param.kind); });

TEST_F(AlarmHostRecordTest, FloatTextHasSixSignificantDigitsAtMost)
{
    EXPECT_EQ(FloatToStdString(23.5f), "23.5");
    EXPECT_EQ(FloatToStdString(10.0f), "10");
    EXPECT_EQ(FloatToStdString(-10.0f), "-10");
    EXPECT_EQ(FloatToStdString(1250000.0f), "1.25e+06");
    EXPECT_EQ(FloatToStdString(3.14159265f), "3.14159");
    EXPECT_EQ(FloatToStdString(0.00001f), "1e-05");
}

TEST_F(AlarmHostRecordTest, ValueUploadWritesSensorAndValue)
{
    CSensorValueUploadAlarmFactory factory;
    tagDAXO_SENSOR_VALUE_UPLOAD record{};
    record.bySensorNo = 3;
    record.fValue = 23.5f;
    const std::time_t before = std::time(nullptr);
    auto alarms = ProduceRecord(factory, kValueCommand, record);
    record.fValue = 1250000.0f;
    const auto large = ProduceRecord(factory, kValueCommand, record);
    ASSERT_THAT(alarms, SizeIs(1));
    ASSERT_THAT(large, SizeIs(1));
    EXPECT_EQ(alarms[0].type, 1800);
    EXPECT_EQ(alarms[0].objectType, IAlarm::OBJECT_DEVICE_INFO);
    EXPECT_EQ(alarms[0].details, "3#23.5");
    EXPECT_EQ(alarms[0].emptyDetails, "----");
    ExpectHostRecord(alarms[0], before);
    EXPECT_EQ(large[0].details, "3#1.25e+06");
    EXPECT_THAT(ProduceRecord(factory, kValueCommand, record, kUnknownLogin), IsEmpty());
}

TEST_F(AlarmHostRecordTest, HostRecordsShorterThanTheirLayoutAreRefused)
{
    CSensorAlarmFactory sensor;
    CSwitchAlarmFactory switches;
    CSensorValueUploadAlarmFactory values;
    CDataUploadAlarmFactory data;
    CExternalDeviceAlarmFactory external;
    tagDAXO_SENSOR_ALARM record{};
    record.byAlarmKind = 1;
    std::vector<char> bytes = Bytes(record);
    bytes.pop_back();
    EXPECT_THAT(Produce(sensor, kSensorCommand, bytes), IsEmpty());
    EXPECT_THAT(Produce(switches, kSwitchCommand, std::vector<char>(79, 1)), IsEmpty());
    EXPECT_THAT(Produce(values, kValueCommand, std::vector<char>(79, 1)), IsEmpty());
    EXPECT_THAT(Produce(data, kDataCommand, std::vector<char>(79, 1)), IsEmpty());
    EXPECT_THAT(Produce(external, kExternalCommand, std::vector<char>(95, 1)), IsEmpty());
    EXPECT_THAT(Produce(sensor, kSensorCommand, {}), IsEmpty());
}

static tagDAXO_ALARMHOST_DATA_UPLOAD Data(unsigned char dataType, unsigned char value2, int value7)
{
    tagDAXO_ALARMHOST_DATA_UPLOAD record{};
    record.byDataType = dataType;
    record.byValue1 = 5;
    record.byValue2 = value2;
    const int values[] = {10, 20, 30, -1, value7};
    std::memcpy(record.iValues, values, sizeof(values));
    return record;
}

TEST_F(AlarmHostRecordTest, DataUploadChoosesItsRecordBySecondValue)
{
    CDataUploadAlarmFactory factory;
    const std::time_t before = std::time(nullptr);
    const auto info = ProduceRecord(factory, kDataCommand, Data(1, 1, 7));
    const auto extra = ProduceRecord(factory, kDataCommand, Data(1, 2, 3));
    ASSERT_THAT(info, SizeIs(1));
    EXPECT_EQ(info[0].type, 1900);
    EXPECT_EQ(info[0].objectType, IAlarm::OBJECT_DEVICE_INFO);
    EXPECT_EQ(info[0].details, "5#1#10#20#30#-1#7");
    EXPECT_EQ(info[0].emptyDetails, "----");
    ExpectHostRecord(info[0], before);
    ASSERT_THAT(extra, SizeIs(1));
    EXPECT_EQ(extra[0].type, 1901);
    EXPECT_EQ(extra[0].objectType, IAlarm::OBJECT_EXTRA_INFO);
    EXPECT_EQ(extra[0].extraInfo, "5#2#10#20#30#-1#3");
    ExpectHostRecord(extra[0], before);
}

TEST_F(AlarmHostRecordTest, DataUploadOutsideItsRulesMakesNothing)
{
    CDataUploadAlarmFactory factory;
    EXPECT_THAT(ProduceRecord(factory, kDataCommand, Data(1, 2, 0)), IsEmpty());
    EXPECT_THAT(ProduceRecord(factory, kDataCommand, Data(0, 1, 7)), IsEmpty());
    EXPECT_THAT(ProduceRecord(factory, kDataCommand, Data(2, 1, 7)), IsEmpty());
    EXPECT_THAT(ProduceRecord(factory, kDataCommand, Data(1, 3, 7)), IsEmpty());
    EXPECT_THAT(ProduceRecord(factory, kDataCommand, Data(1, 1, 7), kUnknownLogin), IsEmpty());
}

static tagDAXO_EXTERNAL_DEVICE_ALARM External(unsigned char kind, unsigned char value1, unsigned char value2,
                                              int value3)
{
    tagDAXO_EXTERNAL_DEVICE_ALARM record{};
    record.byDeviceKind = kind;
    record.byValue1 = value1;
    record.byValue2 = value2;
    record.iValue3 = value3;
    return record;
}

TEST_F(AlarmHostRecordTest, ExternalEquipmentKindNamesTheTypeAndThirdNumberIsSigned)
{
    CExternalDeviceAlarmFactory factory;
    tagDAXO_EXTERNAL_DEVICE_ALARM record = External(0, 1, 2, 3);
    std::vector<std::pair<int, std::string>> seen;
    for (unsigned char kind : {0, 1, 2, 3, 4, 5})
    {
        record.byDeviceKind = kind;
        record.iValue3 = kind == 4 ? -1 : 3;
        const std::time_t before = std::time(nullptr);
        for (const SeenAlarm& alarm : ProduceRecord(factory, kExternalCommand, record))
        {
            EXPECT_EQ(alarm.objectType, IAlarm::OBJECT_EXTRA_INFO);
            ExpectHostRecord(alarm, before);
            seen.emplace_back(alarm.type, alarm.extraInfo);
        }
    }
    EXPECT_EQ(seen, (std::vector<std::pair<int, std::string>>{
                        {1700, "1#2#3"}, {1701, "1#2#3"}, {1702, "1#2#3"}, {1703, "1#2#-1"}}));
    record.byDeviceKind = 1;
    EXPECT_THAT(ProduceRecord(factory, kExternalCommand, record, kUnknownLogin), IsEmpty());
}

// The first two numbers are unsigned bytes. A report equal to an active one in its three numbers is a
// repeat of it; one that differs in any number is an alarm of its own.
TEST_F(AlarmHostRecordTest, ExternalEquipmentNumbersTellReportsApart)
{
    CExternalDeviceAlarmFactory factory;
    tagDAXO_EXTERNAL_DEVICE_ALARM first = External(2, 255, 200, 2147483647);
    tagDAXO_EXTERNAL_DEVICE_ALARM second = External(2, 255, 201, 2147483647);
    tagDAXO_EXTERNAL_DEVICE_ALARM third = External(2, 255, 200, 7);
    DAXO_ALARMER alarmer{};
    alarmer.lUserID = kLogin;
    HoldWorkThread();
    for (tagDAXO_EXTERNAL_DEVICE_ALARM* record : {&first, &first, &second, &third, &first})
    {
        factory.ReceiveRawData(kExternalCommand, &alarmer, reinterpret_cast<char*>(record), sizeof(*record));
    }
    std::vector<std::string> extra;
    for (const SeenAlarm& alarm : Produced())
    {
        EXPECT_EQ(alarm.type, 1701);
        extra.push_back(alarm.extraInfo);
    }
    EXPECT_EQ(extra, (std::vector<std::string>{"255#200#2147483647", "255#201#2147483647", "255#200#7"}));
}
} // namespace tessel::test
