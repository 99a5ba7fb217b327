#include "logical/Alarm/ClusterDeviceAlarmFactory.h"
#include "tests/logical/Alarm/DeviceAlarmFactoryTest.h"
#include "tests/support/LogCapture.h"

#include <gmock/gmock.h>

#include <ctime>
#include <ostream>
#include <string>

namespace tessel::test
{
namespace
{
using ::testing::IsEmpty;
using ::testing::SizeIs;

constexpr int kClusterCommand = 0x6020;

std::vector<char> Text(const std::string& json)
{
    return std::vector<char>(json.begin(), json.end());
}

struct ClusterCase
{
    const char* name;
    const char* json;
    int type;
    const char* details;
};

void PrintTo(const ClusterCase& c, std::ostream* os)
{
    *os << c.name;
}
} // namespace

using ClusterAlarmTest = CDeviceAlarmFactoryTest;

class ClusterKindTest : public CDeviceAlarmFactoryTest, public ::testing::WithParamInterface<ClusterCase>
{
};

// The payload comes without a terminating zero: it is read as exactly its length.
TEST_P(ClusterKindTest, KindGivesItsAlarmTypeAndDetails)
{
    CClusterDevAlarmFactory factory;
    const std::time_t before = std::time(nullptr);
    const auto alarms = Produce(factory, kClusterCommand, Text(GetParam().json));
    ASSERT_THAT(alarms, SizeIs(1));
    EXPECT_EQ(alarms[0].type, GetParam().type);
    EXPECT_EQ(alarms[0].objectType, IAlarm::OBJECT_DEVICE_INFO);
    EXPECT_EQ(DeviceOf(alarms[0]), "dev-1/Host/0/norv-plugin");
    EXPECT_GE(alarms[0].occurred, before);
    EXPECT_LE(alarms[0].occurred, std::time(nullptr));
    EXPECT_EQ(alarms[0].details, GetParam().details);
    EXPECT_EQ(alarms[0].emptyDetails, "----");
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, ClusterKindTest,
    ::testing::Values(
        ClusterCase{"StoreFull",
                    R"({"eventType":"sysStorFull","channelID":3,
                        "clusterCapacityInfo":{"curCapacity":100,"restCapacity":20}})",
                    100804, "Used Space: 100MB, Free Space: 20MB"},
        ClusterCase{"StoreFullOnlyFree",
                    R"({"eventType":"sysStorFull","clusterCapacityInfo":{"curCapacity":"100","restCapacity":20}})",
                    100804, ", Free Space: 20MB"},
        ClusterCase{"StoreFullWithoutGroup", R"({"eventType":"sysStorFull"})", 100804, ""},
        ClusterCase{"Version",
                    R"({"eventType":"versionAbnormal","versionInfo":{"version":"V2.0","exceptionNum":2,
                        "exceptionList":[{"node":{"ipAddress":"10.0.0.5","nodeDeviceVersion":"V1.9"}},
                                         {"other":1},
                                         {"node":{"ipAddress":"10.0.0.6"}}]}})",
                    100805,
                    "Version: V2.0, Number of Exceptional NVR: 2, IP address: 10.0.0.5, Exceptional Version: V1.9, "
                    "IP address: 10.0.0.6"},
        ClusterCase{"Offline",
                    R"({"eventType":"nodeOffline","offlineNodeInfo":{"offlinedNum":2,"deviceOfflinedList":[
                        {"node":{"ipAddress":"10.0.0.5"}},{"node":{}},{"node":{"ipAddress":"10.0.0.6"}}]}})",
                    100806, "Number of Exceptional NVR: 2, IP address: 10.0.0.5, IP address: 10.0.0.6"},
        ClusterCase{"OfflineNone",
                    R"({"eventType":"nodeOffline","offlineNodeInfo":{"offlinedNum":0,"deviceOfflinedList":[]}})",
                    100806, "Number of Exceptional NVR: 0"},
        ClusterCase{"StorageCycle",
                    R"({"eventType":"recordCycleAbnormal","StorageCycle":{"totalCapacity":4000,"quotaCapacity":300}})",
                    100807, "Total Capacity: 4000MB, Quota Capacity: 300MB"},
        ClusterCase{"Transfer",
                    R"({"eventType":"ipcTransferAbnormal","ipcTransferInfo":{"ipcTransferAbnormalNum":1,
                        "ipcInfoList":[{"node":{"ipAddress":"10.0.0.9","channel":4}},{"node":{"channel":5}}]}})",
                    100808, "Number of Exceptional NVR: 1, IP address: 10.0.0.9"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ClusterAlarmTest, EventTypeIsMatchedExactly)
{
    CClusterDevAlarmFactory factory;
    for (const char* json : {R"({"eventType":"SysStorFull"})", R"({"eventType":"sysStorFull "})", R"({"other":1})",
                             R"({"eventType":"sysStorFull")", "not json", R"(["sysStorFull"])"})
    {
        EXPECT_THAT(Produce(factory, kClusterCommand, Text(json)), IsEmpty()) << json;
    }
    EXPECT_EQ(ParseAlarmTypeFromJson(R"({"eventType":"ipcTransferAbnormal"})"), JSON_ALARM_IPC_TRANSFER_ABNORMAL);
    EXPECT_EQ(ParseAlarmTypeFromJson(nullptr), JSON_ALARM_NONE);
}

TEST_F(ClusterAlarmTest, LibraryErrorIsLoggedAndWhatWasReadStays)
{
    CLogCapture log;
    CClusterDevAlarmFactory factory;
    const auto alarms = Produce(factory, kClusterCommand, Text(R"({"eventType":"sysStorFull","channelID":"three",
                                         "clusterCapacityInfo":{"curCapacity":100}})"));
    ASSERT_THAT(alarms, SizeIs(1));
    EXPECT_EQ(alarms[0].details, "");
    EXPECT_THAT(ErrorMessages(log), ::testing::ElementsAre("<<json>> ParseSystemSotreFullFromJson"));

    // Members read before the error keep their values.
    const VERSION_ABNORMAL_ALARM_INFO version = ParseVersionAbnormalFromJson(
        R"({"versionInfo":{"version":"V2","exceptionNum":1,"exceptionList":[{"node":{"ipAddress":"a"}},{"node":[1]}]}})");
    EXPECT_EQ(version.strClusterVersion, "V2");
    EXPECT_EQ(version.iExceptionNum, 1);
    ASSERT_THAT(version.vecNodes, SizeIs(1));
    EXPECT_EQ(version.vecNodes[0].strIPAddress, "a");
    EXPECT_EQ(ParseAlarmTypeFromJson(R"({"eventType":{"a":1}})"), JSON_ALARM_NONE);
}

TEST_F(ClusterAlarmTest, PayloadIsReadOnlyToItsLengthOrFirstZero)
{
    CClusterDevAlarmFactory factory;
    const std::string json = R"({"eventType":"nodeOffline","offlineNodeInfo":{"offlinedNum":1}})";
    std::vector<char> cut = Text(json + R"(,"x":)");
    cut.resize(json.size());
    std::vector<char> zeroed = Text(json);
    zeroed.push_back('\0');
    zeroed.push_back('{');
    for (const auto& bytes : {cut, zeroed})
    {
        const auto alarms = Produce(factory, kClusterCommand, bytes);
        ASSERT_THAT(alarms, SizeIs(1));
        EXPECT_EQ(alarms[0].details, "Number of Exceptional NVR: 1");
    }
}

TEST_F(ClusterAlarmTest, EmptyPayloadOrUnknownDeviceMakesNoAlarm)
{
    CClusterDevAlarmFactory factory;
    EXPECT_THAT(Produce(factory, kClusterCommand, {}), IsEmpty());
    EXPECT_THAT(Produce(factory, kClusterCommand, Text(R"({"eventType":"sysStorFull"})"), kUnknownLogin), IsEmpty());
}
} // namespace tessel::test
