#include "logical/Alarm/AIDAlarmFactory.h"
#include "logical/Alarm/AUXAlarmResultFactory.h"
#include "logical/Alarm/AlarmCVRDeviceV40Factory.h"
#include "logical/Alarm/AlarmCVRFactory.h"
#include "logical/Alarm/AlarmCenter.h"
#include "logical/Alarm/AlarmFactory.h"
#include "logical/Alarm/AlarmFactorySlots.h"
#include "logical/Alarm/AlarmStorageDetectionFactory.h"
#include "logical/Alarm/AlarmV30Factory.h"
#include "logical/Alarm/AlarmV40Factory.h"
#include "logical/Alarm/AudioExceptionAlarmFactory.h"
#include "logical/Alarm/BlackWhiteListWithPicAlarmFactory.h"
#include "logical/Alarm/CIDAlarmFactory.h"
#include "logical/Alarm/CalvorAlarmFactory.h"
#include "logical/Alarm/ClusterDeviceAlarmFactory.h"
#include "logical/Alarm/DataUploadAlarmFactory.h"
#include "logical/Alarm/DefocusAlarmFactory.h"
#include "logical/Alarm/ExternalDeviceAlarmFactory.h"
#include "logical/Alarm/FaceContrastAlarmFactory.h"
#include "logical/Alarm/FaceDetectAlarmFactory.h"
#include "logical/Alarm/FaceDetectWithPicAlarmFactory.h"
#include "logical/Alarm/FaceSnapAlarmResultFactory.h"
#include "logical/Alarm/FaceSnapMatchAlarmFactory.h"
#include "logical/Alarm/FaceThermometryAlarmFactory.h"
#include "logical/Alarm/FireDetectWithPicAlarmFactory.h"
#include "logical/Alarm/GPSAlarmFactory.h"
#include "logical/Alarm/HostExceptionAlarmFactory.h"
#include "logical/Alarm/HotSpareExceptedAlarmFactory.h"
#include "logical/Alarm/LampAlarmFactory.h"
#include "logical/Alarm/MatrixAlarmResultFactory.h"
#include "logical/Alarm/MessageLoopForAlarmFactory.h"
#include "logical/Alarm/MimeJsonAlarmFactory.h"
#include "logical/Alarm/RuleAlarmFactory.h"
#include "logical/Alarm/SceneChangeAlarmFactory.h"
#include "logical/Alarm/SensorAlarmFactory.h"
#include "logical/Alarm/SensorValueUploadAlarmFactory.h"
#include "logical/Alarm/ShipsDetectionAlarmFactory.h"
#include "logical/Alarm/SwitchAlarmFactory.h"
#include "logical/Alarm/TPSAlarmFactory.h"
#include "logical/Alarm/TemperatureAlarmFactory.h"
#include "logical/Alarm/TemperatureDiffAlarmFactory.h"
#include "logical/Alarm/VCAAlarmFactory.h"
#include "logical/Alarm/VQDAlarmFactory.h"
#include "logical/Alarm/VQDExAlarmFactory.h"
#include "logical/Alarm/VanDalproofAlarmFactory.h"
#include "logical/Alarm/VehicleDetectionAlarmResultFactory.h"
#include "logical/Alarm/VideoIntercomAlarmFactory.h"
#include "logical/Alarm/VideoIntercomUploadAlarmFactory.h"
#include "tests/logical/Alarm/AlarmFactoryTest.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Wait.h"

#include <DaxoSDK/DaxoDeviceAlarm.h>
#include <Gantrel/Sim.h>
#include <Journal/Journal.h>
#include <QueltOpenSDKComm/AlarmSim.h>
#include <Tamber/Singleton.h>
#include <Zebo/ZeboEvent.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <map>
#include <string>
#include <typeindex>
#include <typeinfo>

namespace tessel::test
{
namespace
{
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;

// The device library's command codes and the factory each reaches.
const std::map<int, std::type_index> kRoutes = {
    {0x1100, typeid(CAlarmFactory)},
    {0x1102, typeid(CVCAAlarmFactory)},
    {0x1104, typeid(CMatrixAlarmResultFactory)},
    {0x1106, typeid(CFaceDetectAlarmFactory)},
    {0x1107, typeid(CRuleAlarmFactory)},
    {0x1112, typeid(CFaceSnapAlarmResultFactory)},
    {0x1113, typeid(CTPSAlarmFactory)},
    {0x1115, typeid(CAIDAlarmFactory)},
    {0x1116, typeid(CVQDExAlarmFactory)},
    {0x1120, typeid(CSensorValueUploadAlarmFactory)},
    {0x1121, typeid(CSensorAlarmFactory)},
    {0x1122, typeid(CSwitchAlarmFactory)},
    {0x1123, typeid(CHostExceptionAlarmFactory)},
    {0x1127, typeid(CCIDAlarmFactory)},
    {0x1128, typeid(CExternalDeviceAlarmFactory)},
    {0x1129, typeid(CDataUploadAlarmFactory)},
    {0x1130, typeid(CSceneChangeAlarmFactory)},
    {0x1132, typeid(CVideoIntercomUploadAlarmFactory)},
    {0x1133, typeid(CVideoIntercomAlarmFactory)},
    {0x1150, typeid(CAudioExceptionAlarmFactory)},
    {0x1151, typeid(CDefocusAlarmFactory)},
    {0x1202, typeid(CGPSAlarmFactory)},
    {0x2820, typeid(CAUXAlarmResultFactory)},
    {0x2902, typeid(CFaceContrastAlarmFactory)},
    {0x3050, typeid(CVehicleDetectionAlarmResultFactory)},
    {0x3059, typeid(CBlackWhiteListWithPicAlarmFactory)},
    {0x4000, typeid(CAlarmV30Factory)},
    {0x4005, typeid(CAlarmCVRFactory)},
    {0x4006, typeid(CHotSpareExceptedAlarmFactory)},
    {0x4007, typeid(CAlarmV40Factory)},
    {0x4009, typeid(CAlarmCVRDeviceV40Factory)},
    {0x4010, typeid(CFaceDetectWithPicAlarmFactory)},
    {0x4013, typeid(CVanDalproofAlarmFactory)},
    {0x4015, typeid(CAlarmStorageDetectionFactory)},
    {0x4521, typeid(CShipsDetectionAlarmFactory)},
    {0x4991, typeid(CFireDetectWithPicAlarmFactory)},
    {0x4993, typeid(CMimeJsonAlarmFactory)},
    {0x4994, typeid(CFaceThermometryAlarmFactory)},
    {0x5211, typeid(CTemperatureDiffAlarmFactory)},
    {0x5212, typeid(CTemperatureAlarmFactory)},
    {0x6000, typeid(CVQDAlarmFactory)},
    {0x6002, typeid(CLampAlarmFactory)},
    {0x6020, typeid(CClusterDevAlarmFactory)},
    {0x64, typeid(CCalvorAlarmFactory)},
};

TEST(AlarmRoutingTest, EachCodeReachesExactlyItsFactory)
{
    const CAlarmFactorySlots factorySlots;
    std::map<int, std::type_index> routed;
    for (int command = -1; command <= 0x10000; ++command)
    {
        if (CBaseAlarmFactory* factory = factorySlots.FactoryFor(command))
        {
            routed.emplace(command, typeid(*factory));
        }
    }
    EXPECT_EQ(routed, kRoutes);
    EXPECT_EQ(factorySlots.FactoryFor(0x1101), nullptr);
    for (const auto& route : routed)
    {
        EXPECT_NE(route.second, std::type_index(typeid(CFaceSnapMatchAlarmFactory)));
    }
}

CAlarmCenter* Center()
{
    return Tamber::CSingleton<CAlarmCenter>::Instance();
}

// The centre started, with the simulated libraries delivering to it.
class AlarmIntakeTest : public CAlarmFactoryTest
{
protected:
    void SetUp() override
    {
        GantrelSim::Reset();
        QueltAlarmSim::Reset();
        CAlarmFactoryTest::SetUp();
        Journal::Clear();
        Center()->InitCenter();
    }
    void TearDown() override
    {
        Center()->UninitCenter();
        CAlarmFactoryTest::TearDown();
    }

    // A first-generation disk alarm of disk `disk` + 1, as the library hands it; alarms of other types
    // stay apart in the centre.
    static RawInput<DAXO_ALARMINFO> DiskAlarm(int disk, std::uint32_t type = 1)
    {
        RawInput<DAXO_ALARMINFO> raw;
        raw.record.dwAlarmType = type;
        raw.record.dwDiskNumber[disk] = 1;
        return raw;
    }

    // Waits until the centre's thread has handed `count` alarms to the listener.
    std::vector<SeenAlarm> Delivered(std::size_t count)
    {
        EXPECT_TRUE(WaitFor([&] { return m_listener.Count() >= count; }));
        return m_listener.Seen();
    }
};

TEST_F(AlarmIntakeTest, DeviceAlarmsReachTheirFactoryWithBufferAndLength)
{
    auto ignored = DiskAlarm(0);
    ASSERT_TRUE(GantrelSim::RaiseAlarm(0x1101, &ignored.alarmer, ignored.Info(), ignored.Length()));
    auto cut = DiskAlarm(1);
    ASSERT_TRUE(GantrelSim::RaiseAlarm(0x1100, &cut.alarmer, cut.Info(), cut.Length() - 1));
    auto taken = DiskAlarm(2);
    ASSERT_TRUE(GantrelSim::RaiseAlarm(0x1100, &taken.alarmer, taken.Info(), taken.Length()));
    // Panel alarms come through the same routing.
    auto panel = DiskAlarm(3, 4);
    ASSERT_TRUE(GantrelSim::RaiseCalvorAlarm(0x1100, &panel.alarmer, panel.Info(), panel.Length()));

    const auto seen = Delivered(2);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].hddNames, "HDD3");
    EXPECT_EQ(seen[1].hddNames, "HDD4");
}

TEST_F(AlarmIntakeTest, StartAndStopRunOnceInTheirOrder)
{
    EXPECT_THAT(Journal::Names(), ElementsAre("RegisterAlarmCallBack", "RegisterACSEventCallBack",
                                              "SetCalvorAlarmCallBack", "SetAlarmMsgCallBack"));
    EXPECT_TRUE(Tamber::CSingleton<CMessageLoopForAlarmFactory>::Instance()->IsRunning());
    EXPECT_TRUE(Center()->IsRunning());
    Journal::Clear();
    Center()->InitCenter();
    EXPECT_THAT(Journal::Names(), IsEmpty());

    Center()->UninitCenter();
    // The panel callback is withdrawn too, by setting none.
    EXPECT_THAT(Journal::Names(), ElementsAre("UnRegisterAlarmCallBack", "UnRegisterACSEventCallBack",
                                              "SetCalvorAlarmCallBack", "SetAlarmMsgCallBack"));
    EXPECT_EQ(Journal::Entries()[2].args, "0");
    EXPECT_EQ(Journal::Entries()[3].args, "0, 0");
    EXPECT_FALSE(Center()->IsRunning());
    EXPECT_FALSE(Tamber::CSingleton<CMessageLoopForAlarmFactory>::Instance()->IsRunning());
    Journal::Clear();
    Center()->UninitCenter();
    EXPECT_THAT(Journal::Names(), IsEmpty());
}

TEST_F(AlarmIntakeTest, NothingIsTakenAfterStop)
{
    Center()->UninitCenter();
    auto late = DiskAlarm(0);
    EXPECT_FALSE(GantrelSim::RaiseCalvorAlarm(0x64, &late.alarmer, late.Info(), late.Length()));
    // A delivery the library had still under way finds no factory.
    SDKAlarmCallback(0x64, &late.alarmer, late.Info(), late.Length(), Center());
    SDKAlarmCallback(0x1100, &late.alarmer, late.Info(), late.Length(), Center());
    Center()->ReceiveAlarm(kLoginID, static_cast<Alarm::AlarmType>(110000));

    Center()->InitCenter();
    auto next = DiskAlarm(1);
    ASSERT_TRUE(GantrelSim::RaiseAlarm(0x1100, &next.alarmer, next.Info(), next.Length()));
    const auto seen = Delivered(1);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].hddNames, "HDD2");
}

TEST_F(AlarmIntakeTest, ClientMadeAlarmIsAZeroRecordWithTheLoginHandle)
{
    AddChannels(64);
    AddAlarmInput(0);
    // Motion and alarm-input types show the flags and the input number are zero, the disk type that the
    // disk flags are.
    for (int type : {3, 0, 1, 110000})
    {
        Center()->ReceiveAlarm(kLoginID, static_cast<Alarm::AlarmType>(type));
    }
    const auto seen = Delivered(3);
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].objectGUID, "in-0");
    EXPECT_EQ(seen[1].type, 1);
    EXPECT_EQ(seen[1].hddNames, "");
    EXPECT_EQ(seen[2].type, 110000);
    EXPECT_EQ(seen[2].objectType, IAlarm::OBJECT_DEVICE_INFO);
    EXPECT_EQ(seen[2].deviceGUID, "dev-1");
}

TEST_F(AlarmIntakeTest, CloudMessageWithAMissingTextIsRefused)
{
    CLogCapture log;
    OpenSDKAlarmMessageCallBack("a", "b", "c", nullptr);
    EXPECT_THAT(log.Lines(), IsEmpty());

    ASSERT_TRUE(QueltAlarmSim::RaiseAlarmMessage("a", nullptr, "c"));
    const auto lines = log.LinesAt("ERROR");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].message, "ReceiveOpenSDKAlarmData.");
    EXPECT_EQ(lines[1].message, "Invalid alarm parameter.");
    EXPECT_EQ(lines[1].category, "[AlarmCenter]");
}

// Nested a hundred thousand levels deep (about 700 KB), the text would overflow the alarm thread's stack in
// the parser: it is read like a text that does not parse, and the event is still an alarm, of the device.
TEST_F(AlarmIntakeTest, DeeplyNestedGatewayEventIsAnAlarmWithoutItsValues)
{
    m_device->mapDoors[2].strDoorGUID = "door-2";
    m_device->mapDoors[2].strDoorName = "Back door";
    const auto event = [](int code)
    {
        Zebo::struZeboEventInfo record{};
        record.iEventCode = code;
        std::strncpy(record.szDeviceGUID, "dev-1", sizeof(record.szDeviceGUID) - 1);
        return record;
    };
    const std::string values = "<ExtEventDoorID>2</ExtEventDoorID>";
    Zebo::struZeboEventInfo shallow = event(0x10331);
    ASSERT_TRUE(GantrelSim::RaiseACSEvent(&shallow, ("<E>" + values + "</E>").c_str()));
    ASSERT_THAT(Delivered(1), SizeIs(1));
    EXPECT_EQ(m_listener.Seen()[0].objectGUID, "door-2");

    CLogCapture log;
    std::string deep = "<E>" + values;
    for (int i = 0; i < 100000; ++i)
    {
        deep += "<a>";
    }
    for (int i = 0; i < 100000; ++i)
    {
        deep += "</a>";
    }
    deep += "</E>";
    Zebo::struZeboEventInfo nested = event(0x30901);
    ASSERT_TRUE(GantrelSim::RaiseACSEvent(&nested, deep.c_str()));
    const auto seen = Delivered(2);
    ASSERT_THAT(seen, SizeIs(2));
    EXPECT_EQ(seen[1].type, 201010);
    EXPECT_EQ(seen[1].objectGUID, "dev-1");
    EXPECT_EQ(seen[1].objectName, "Recorder");
    EXPECT_THAT(ErrorMessages(log), SizeIs(1));
}

// The reader throws past its nesting limit: the document is dropped with the parser's line, and the alarm
// thread goes on with the next one.
TEST_F(AlarmIntakeTest, DeeplyNestedClusterDocumentIsDroppedWithALogLine)
{
    CLogCapture log;
    std::string deep = R"({"eventType":"nodeOffline","offlineNodeInfo":{"deviceOfflinedList":)";
    deep += std::string(2000, '[') + std::string(2000, ']') + "}}";
    RawInput<char> alarmer;
    ASSERT_TRUE(GantrelSim::RaiseAlarm(0x6020, &alarmer.alarmer, deep.data(), static_cast<unsigned int>(deep.size())));
    ASSERT_TRUE(WaitFor([&] { return !ErrorMessages(log).empty(); }, std::chrono::seconds(30)));

    std::string offline = R"({"eventType":"nodeOffline","offlineNodeInfo":{"offlinedNum":1}})";
    ASSERT_TRUE(
        GantrelSim::RaiseAlarm(0x6020, &alarmer.alarmer, offline.data(), static_cast<unsigned int>(offline.size())));
    const auto seen = Delivered(1);
    ASSERT_THAT(seen, SizeIs(1));
    EXPECT_EQ(seen[0].type, 100806);
    EXPECT_THAT(ErrorMessages(log), ElementsAre("<<json>> ParseAlarmTypeFromJson"));
}

TEST_F(AlarmIntakeTest, GatewayEventWithoutARecordIsIgnored)
{
    CLogCapture log;
    EXPECT_TRUE(GantrelSim::RaiseACSEvent(nullptr, "text"));
    Center()->ReceiveAlarmDataACS(nullptr, "text");
    EXPECT_THAT(log.Lines(), IsEmpty());
}
} // namespace
} // namespace tessel::test
