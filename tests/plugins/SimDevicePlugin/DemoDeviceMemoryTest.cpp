// What the demo's devices keep of what is written to them: the client actions, linked event codes and zone actions
// of a device's elements, its configuration records (an alarm input's name among them) and an access-control host's
// rules, and the cloud camera's client actions, come back after a restart; a setting the plug-in's store cannot keep
// is refused and the old one stays. And the Lobby NVR's recording service: each write of its channels that it takes
// is reported channel by channel through the client's communication manager and confirmed, and a channel whose camera
// refuses the recorder's login is refused and reported by no one.

#include "tests/plugins/SimDevicePlugin/SimSiteTest.h"

#include "logical/Device/AbstractQueltChannel.h"
#include "logical/ProcessComm/CommunicationManager.h"
#include "tests/support/ScopeGuard.h"
#include "tests/support/Wait.h"
#include <PluginAPI/Device/AbstractACSDoor.h>
#include <PluginAPI/Device/AbstractAlarmInput.h>
#include <PluginAPI/Device/AbstractChannel.h>
#include <PluginAPI/Device/AbstractNorvDevice.h>
#include <PluginAPI/Device/AbstractNorvDeviceManager.h>
#include <PluginAPI/Device/AbstractQueltManager.h>
#include <PluginAPI/Device/AbstractRegion.h>
#include <PluginAPI/Entity/TriggerMultiCameraActionStruct.h>

#include <DaxoSDK/DaxoAlarmInRecords.h>
#include <DaxoSDK/DaxoConfig.h>
#include <DaxoSDK/DaxoSDK.h>
#include <DaxoSDK/Sim.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <Quarro/SQLite3.h>
#include <Tamber/FileUtil.h>
#include <Zebo/Sim.h>
#include <Zebo/Zebo.h>

#include <QtCore/QCoreApplication>

#include <gmock/gmock.h>

#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tessel::test
{
namespace
{
using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr int kMotionEvent = 3;
constexpr int kAlarmInputEvent = 0;
constexpr int kDoorEvents = 1500;
constexpr int kZoneEvent = 400;
constexpr unsigned int kAlarmInRead = 6181;
constexpr unsigned int kAlarmInWrite = 6182;
constexpr unsigned int kIPTableRead = 1062;
constexpr unsigned int kIPTableWrite = 1063;

std::optional<AbstractNorvDeviceStruct> DeviceNamed(IAbstractNorvDeviceManager* manager, const std::string& name)
{
    std::vector<AbstractNorvDeviceStruct> devices;
    if (!manager->GetDeviceStructs(devices))
    {
        return std::nullopt;
    }
    for (const AbstractNorvDeviceStruct& device : devices)
    {
        if (device.strDeviceName == name)
        {
            return device;
        }
    }
    return std::nullopt;
}

// The copies of one kind of a device's elements, given back at the end of the scope.
template <class Element> class CCopies
{
public:
    CCopies(const std::function<bool(std::vector<Element*>&)>& create, std::function<void(Element*)> destroy)
        : m_destroy(std::move(destroy))
    {
        create(m_copies);
    }
    ~CCopies()
    {
        for (Element* copy : m_copies)
        {
            m_destroy(copy);
        }
    }
    CCopies(const CCopies&) = delete;
    CCopies& operator=(const CCopies&) = delete;
    Element* At(std::size_t index) const { return index < m_copies.size() ? m_copies[index] : nullptr; }

private:
    std::vector<Element*> m_copies;
    std::function<void(Element*)> m_destroy;
};

CCopies<IAbstractChannel> ChannelsOf(IAbstractNorvDeviceManager* manager, const std::string& device)
{
    return CCopies<IAbstractChannel>([=](auto& copies) { return manager->CreateChannelCopys(copies, device); },
                                     [=](IAbstractChannel* copy) { manager->DestroyChannelCopy(copy); });
}

CCopies<IAbstractAlarmInput> InputsOf(IAbstractNorvDeviceManager* manager, const std::string& device)
{
    return CCopies<IAbstractAlarmInput>([=](auto& copies) { return manager->CreateAlarmInputCopys(copies, device); },
                                        [=](IAbstractAlarmInput* copy) { manager->DestroyAlarmInputCopy(copy); });
}

CCopies<IAbstractACSDoor> DoorsOf(IAbstractNorvDeviceManager* manager, const std::string& device)
{
    return CCopies<IAbstractACSDoor>([=](auto& copies) { return manager->CreateDoorCopys(copies, device, 0); },
                                     [=](IAbstractACSDoor* copy) { manager->DestroyDoorCopy(copy); });
}

CCopies<IAbstractRegion> ZonesOf(IAbstractNorvDeviceManager* manager, const std::string& device)
{
    return CCopies<IAbstractRegion>([=](auto& copies) { return manager->CreateRegionCopys(copies, device); },
                                    [=](IAbstractRegion* copy) { manager->DestroyRegionCopy(copy); });
}

// The cloud camera's channel, given back at the end of the scope.
std::shared_ptr<IAbstractChannel> CloudChannel(IAbstractQueltManager* cloud)
{
    std::vector<AbstractQueltStruct> devices;
    std::vector<AbstractQueltChannelStruct> channels;
    if (!cloud->GetDeviceList(devices) || devices.empty() ||
        !cloud->GetQueltChannelStructs(channels, devices.front().uiDeviceID) || channels.empty())
    {
        return nullptr;
    }
    return std::shared_ptr<IAbstractChannel>(
        cloud->CreateChannelCopy(static_cast<unsigned int>(channels.front().iChannelID)),
        [cloud](IAbstractChannel* copy) { cloud->DestroyChannelCopy(dynamic_cast<IAbstractQueltChannel*>(copy)); });
}

TriggerActionStruct Action(unsigned int camera)
{
    TriggerActionStruct action;
    action.TriggerVideo = true;  // "Alarm AutoPreview"
    action.TriggerTVWall = true; // "Warning on Monitor"
    action.TriggerSoundID = 2;
    action.TriggerCameraID = camera;
    action.TriggerEnable = true;
    return action;
}

void ExpectSameAction(const TriggerActionStruct& read, const TriggerActionStruct& written)
{
    EXPECT_EQ(read.TriggerVideo, written.TriggerVideo);
    EXPECT_EQ(read.TriggerTVWall, written.TriggerTVWall);
    EXPECT_EQ(read.TriggerAlarmSound, written.TriggerAlarmSound);
    EXPECT_EQ(read.TriggerSoundID, written.TriggerSoundID);
    EXPECT_EQ(read.TriggerSendEmail, written.TriggerSendEmail);
    EXPECT_EQ(read.TriggerEMap, written.TriggerEMap);
    EXPECT_EQ(read.TriggerCameraID, written.TriggerCameraID);
    EXPECT_EQ(read.TriggerEnable, written.TriggerEnable);
}

std::unique_ptr<tagDAXO_ALARMINCFG_V40> AlarmInRecord(int loginID, int input)
{
    auto record = std::make_unique<tagDAXO_ALARMINCFG_V40>();
    std::memset(record.get(), 0, sizeof(*record));
    unsigned int returned = 0;
    return DAXO_GetDVRConfig(loginID, kAlarmInRead, input, record.get(), sizeof(*record), &returned) ? std::move(record)
                                                                                                     : nullptr;
}

std::string AlarmInName(const tagDAXO_ALARMINCFG_V40& record)
{
    const auto* name = reinterpret_cast<const char*>(record.byData + DaxoAlarmIn::kName);
    return std::string(name, strnlen(name, DaxoAlarmIn::kNameBytes));
}

Zebo::struZeboDevTarget Target(const std::string& host)
{
    Zebo::struZeboDevTarget target{};
    std::memcpy(target.szDevice, host.data(), std::min(host.size(), sizeof(target.szDevice) - 1));
    return target;
}

std::string RuleDocument(int id, const std::string& cardNo)
{
    return "<table><head version=\"1.0\"/><params configCmd=\"4012\"/><data>"
           "<devparam cfgKey=\"id\" cfgValue=\"" +
           std::to_string(id) + "\"/><devparam cfgKey=\"cardNo\" cfgValue=\"" + cardNo + "\"/></data></table>";
}

using DemoDeviceMemory = CSimSiteTest;

TEST_F(DemoDeviceMemory, WhatTheDevicesWereGivenComesBackAfterARestart)
{
    Start();
    const auto lobby = DeviceNamed(Manager(), "Lobby NVR");
    const auto yard = DeviceNamed(Manager(), "Yard DVR");
    const auto controller = DeviceNamed(Manager(), "ACS Controller 1");
    const auto host = DeviceNamed(Manager(), "Alarm Host 1");
    ASSERT_TRUE(lobby && yard && controller && host);
    const auto reception = CameraNamed("Reception_Lobby NVR");
    const auto gate = CameraNamed("Gate_Yard DVR");
    ASSERT_TRUE(reception && gate);
    const TriggerActionStruct cameraAction = Action(reception->GetID());
    const TriggerActionStruct inputAction = Action(gate->GetID());
    TriggerMultiCameraActionStruct zoneAction;
    zoneAction.TriggerAlarmSound = true;
    zoneAction.TriggerCameraIDs = {reception->GetID(), gate->GetID()};
    {
        const auto channels = ChannelsOf(Manager(), lobby->strDeviceGUID);
        ASSERT_TRUE(channels.At(1));
        ASSERT_EQ(channels.At(1)->GetChannelName(), "Reception");
        EXPECT_TRUE(channels.At(1)->SetEvent(Event::EventType(kMotionEvent), cameraAction));

        const auto inputs = InputsOf(Manager(), yard->strDeviceGUID);
        ASSERT_TRUE(inputs.At(0));
        ASSERT_EQ(inputs.At(0)->GetAlarmInputName(), "Gate Contact");
        EXPECT_TRUE(inputs.At(0)->SetEvent(Event::EventType(kAlarmInputEvent), inputAction));
        // The alarm input page renames the input in the device's own record.
        const std::unique_ptr<tagDAXO_ALARMINCFG_V40> record = AlarmInRecord(yard->iUserID, 1);
        ASSERT_TRUE(record);
        std::memset(record->byData + DaxoAlarmIn::kName, 0, DaxoAlarmIn::kNameBytes);
        std::memcpy(record->byData + DaxoAlarmIn::kName, "Gate Contact East", 17);
        EXPECT_TRUE(DAXO_SetDVRConfig(yard->iUserID, kAlarmInWrite, 1, record.get(), sizeof(*record)));

        const auto doors = DoorsOf(Manager(), controller->strDeviceGUID);
        ASSERT_TRUE(doors.At(0));
        EXPECT_TRUE(doors.At(0)->SetLinkedEventTypes({1501, 1502}, true));
        EXPECT_TRUE(doors.At(0)->SetLinkedEventTypes({1502}, false));
        EXPECT_TRUE(doors.At(0)->SetEvent(Event::EventType(kDoorEvents), cameraAction));

        const auto zones = ZonesOf(Manager(), host->strDeviceGUID);
        ASSERT_TRUE(zones.At(0));
        EXPECT_TRUE(zones.At(0)->SetEvent(Event::EventType(kZoneEvent), zoneAction));

        ASSERT_EQ(Zebo::Zebo_SetDevConfig(Target(controller->strDeviceGUID), RuleDocument(9, "77001").c_str()), 0);

        const std::shared_ptr<IAbstractChannel> garden = CloudChannel(QueltManager());
        ASSERT_TRUE(garden);
        EXPECT_TRUE(garden->SetEvent(Event::EventType(kMotionEvent), inputAction));
    }
    const std::map<int, ZeboSim::Rule> rules = ZeboSim::Rules(controller->strDeviceGUID);
    ASSERT_EQ(rules.count(9), 1u);

    // The end of the process: the worlds go with it.
    Stop();
    ZeboSim::Reset();
    Start(false);
    const auto lobbyAgain = DeviceNamed(Manager(), "Lobby NVR");
    const auto yardAgain = DeviceNamed(Manager(), "Yard DVR");
    ASSERT_TRUE(lobbyAgain && yardAgain);
    const auto channels = ChannelsOf(Manager(), lobbyAgain->strDeviceGUID);
    ASSERT_TRUE(channels.At(1));
    TriggerActionStruct read;
    ASSERT_TRUE(channels.At(1)->GetEvent(read, Event::EventType(kMotionEvent)));
    ExpectSameAction(read, cameraAction);

    const auto inputs = InputsOf(Manager(), yardAgain->strDeviceGUID);
    ASSERT_TRUE(inputs.At(0));
    read = TriggerActionStruct();
    ASSERT_TRUE(inputs.At(0)->GetEvent(read, Event::EventType(kAlarmInputEvent)));
    ExpectSameAction(read, inputAction);
    const std::unique_ptr<tagDAXO_ALARMINCFG_V40> record = AlarmInRecord(yardAgain->iUserID, 1);
    ASSERT_TRUE(record);
    EXPECT_EQ(AlarmInName(*record), "Gate Contact East");

    const auto doors = DoorsOf(Manager(), controller->strDeviceGUID);
    ASSERT_TRUE(doors.At(0));
    EXPECT_TRUE(doors.At(0)->IsEventTypeLinked(1501));
    EXPECT_FALSE(doors.At(0)->IsEventTypeLinked(1502));
    read = TriggerActionStruct();
    ASSERT_TRUE(doors.At(0)->GetEvent(read, Event::EventType(1501))) << "a linked code answers with the door's actions";
    ExpectSameAction(read, cameraAction);

    const auto zones = ZonesOf(Manager(), host->strDeviceGUID);
    ASSERT_TRUE(zones.At(0));
    TriggerMultiCameraActionStruct zoneRead;
    ASSERT_TRUE(zones.At(0)->GetEvent(zoneRead, Event::EventType(kZoneEvent)));
    EXPECT_TRUE(zoneRead.TriggerAlarmSound);
    EXPECT_EQ(zoneRead.TriggerCameraIDs, zoneAction.TriggerCameraIDs);

    EXPECT_EQ(ZeboSim::Rules(controller->strDeviceGUID), rules);

    const std::shared_ptr<IAbstractChannel> garden = CloudChannel(QueltManager());
    ASSERT_TRUE(garden);
    read = TriggerActionStruct();
    ASSERT_TRUE(garden->GetEvent(read, Event::EventType(kMotionEvent)));
    ExpectSameAction(read, inputAction);
}

TEST_F(DemoDeviceMemory, ASettingTheDeviceCouldNotKeepIsRefusedAndTheOldOneStays)
{
    Start();
    const auto lobby = DeviceNamed(Manager(), "Lobby NVR");
    const auto yard = DeviceNamed(Manager(), "Yard DVR");
    const auto reception = CameraNamed("Reception_Lobby NVR");
    ASSERT_TRUE(lobby && yard && reception);
    const auto channels = ChannelsOf(Manager(), lobby->strDeviceGUID);
    ASSERT_TRUE(channels.At(1));
    const TriggerActionStruct kept = Action(reception->GetID());
    ASSERT_TRUE(channels.At(1)->SetEvent(Event::EventType(kMotionEvent), kept));
    const std::unique_ptr<tagDAXO_ALARMINCFG_V40> before = AlarmInRecord(yard->iUserID, 1);
    ASSERT_TRUE(before);

    // The store loses its tables of settings and records under the plug-in.
    {
        Quarro::CSQLite3Conn store;
        store.Open(Tamber::FileUtil::GetCurExeDirUtf8() + "EncodeDevice", false, "");
        store.Execute("DROP TABLE SimEventAction; DROP TABLE SimDeviceRecord;");
    }
    TriggerActionStruct other = kept;
    other.TriggerVideo = false;
    EXPECT_FALSE(channels.At(1)->SetEvent(Event::EventType(kMotionEvent), other));
    TriggerActionStruct read;
    ASSERT_TRUE(channels.At(1)->GetEvent(read, Event::EventType(kMotionEvent)));
    ExpectSameAction(read, kept);

    auto renamed = std::make_unique<tagDAXO_ALARMINCFG_V40>(*before);
    std::memcpy(renamed->byData + DaxoAlarmIn::kName, "Lost", 5);
    EXPECT_FALSE(DAXO_SetDVRConfig(yard->iUserID, kAlarmInWrite, 1, renamed.get(), sizeof(*renamed)));
    EXPECT_EQ(DAXO_GetLastError(), DaxoSim::kErrorRefused);
    const std::unique_ptr<tagDAXO_ALARMINCFG_V40> after = AlarmInRecord(yard->iUserID, 1);
    ASSERT_TRUE(after);
    EXPECT_EQ(AlarmInName(*after), AlarmInName(*before));
}

// What the communication manager carried, in order: "added <channel> <name>", "removed <channel>", "set".
class CServiceReports
{
public:
    explicit CServiceReports(Tessel::CCommunicationManager* manager)
    {
        m_connections = {
            QObject::connect(manager, &Tessel::CCommunicationManager::SignalChanChangeInfoEvent,
                             [this](const Tessel::CChanChangeInfoEvent& event)
                             {
                                 m_reports.push_back((event.GetStateType() == 1 ? "added " : "removed ") +
                                                     std::to_string(event.GetChannelNo()) +
                                                     (event.GetStateType() == 1 ? " " + event.GetChannelName() : ""));
                             }),
            QObject::connect(manager, &Tessel::CCommunicationManager::SignalSetIPCParaSuccInfoEvent,
                             [this](const Tessel::CSetIPCParaSuccInfoEvent&) { m_reports.push_back("set"); })};
    }
    ~CServiceReports()
    {
        for (const QMetaObject::Connection& connection : m_connections)
        {
            QObject::disconnect(connection);
        }
    }
    // What came since the last call, once nothing more is queued.
    std::vector<std::string> Take()
    {
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        return std::move(m_reports);
    }

private:
    std::vector<QMetaObject::Connection> m_connections;
    std::vector<std::string> m_reports;
};

std::unique_ptr<tagDAXO_IPPARACFG_V40> IPTable(int loginID)
{
    auto table = std::make_unique<tagDAXO_IPPARACFG_V40>();
    std::memset(table.get(), 0, sizeof(*table));
    unsigned int returned = 0;
    return DAXO_GetDVRConfig(loginID, kIPTableRead, 0, table.get(), sizeof(*table), &returned) ? std::move(table)
                                                                                               : nullptr;
}

template <std::size_t N> void Put(char (&field)[N], const std::string& text)
{
    std::memset(field, 0, N);
    std::memcpy(field, text.data(), std::min(text.size(), N));
}

// Slot 4 takes the camera at that address directly through a new IP device entry 5.
void PutCamera(tagDAXO_IPPARACFG_V40& table, const std::string& address, const std::string& password)
{
    tagDAXO_IPDEVINFO_V31& entry = table.struIPDevInfo[4];
    entry.byEnable = 1;
    Put(entry.sUserName, "admin");
    Put(entry.sPassword, password);
    Put(entry.sIpV4, address);
    entry.wDVRPort = 8000;
    auto& channel = table.struStreamMode[4].uGetStream.struChanInfo;
    table.struStreamMode[4].byGetStreamType = 0;
    channel.byEnable = 1;
    channel.byDeviceID = 5;
    channel.byChannel = 1;
}

TEST_F(DemoDeviceMemory, TheLobbyRecordersServiceReportsTheChannelsItTookAndNothingOfARefusedOne)
{
    Start();
    Tessel::CCommunicationManager* communication =
        OxelGUIToolkit::CObjectSingleton<Tessel::CCommunicationManager>::Current();
    ASSERT_NE(communication, nullptr) << "the recorder's service speaks through the client's communication manager";
    CServiceReports reports(communication);
    const auto lobby = DeviceNamed(Manager(), "Lobby NVR");
    ASSERT_TRUE(lobby);
    const std::unique_ptr<tagDAXO_IPPARACFG_V40> seeded = IPTable(lobby->iUserID);
    ASSERT_TRUE(seeded);

    struct Step
    {
        const char* name;
        const char* address;
        const char* password;
        unsigned int error;
        std::vector<std::string> reported;
    };
    const Step steps[] = {
        {"the spare camera without its password", "192.0.2.23", "", DaxoSim::kErrorUserPassword, {}},
        {"the spare camera with a wrong password", "192.0.2.23", "Demo.Wrong", DaxoSim::kErrorUserPassword, {}},
        {"the spare camera with its password", "192.0.2.23", "Demo.Spare-2031", 0, {"added 5 Back Door", "set"}},
        // A modified channel keeps its name, as a recorder's does.
        {"the slot changed to the office camera",
         "192.0.2.21",
         "Demo.Office-2031",
         0,
         {"removed 5", "added 5 Back Door", "set"}},
        {"the slot freed", nullptr, nullptr, 0, {"removed 5", "set"}},
    };
    for (const Step& step : steps)
    {
        SCOPED_TRACE(step.name);
        const std::unique_ptr<tagDAXO_IPPARACFG_V40> before = IPTable(lobby->iUserID);
        ASSERT_TRUE(before);
        auto table = std::make_unique<tagDAXO_IPPARACFG_V40>(*seeded);
        if (step.address != nullptr)
        {
            PutCamera(*table, step.address, step.password);
        }
        const bool taken = DAXO_SetDVRConfig(lobby->iUserID, kIPTableWrite, 0, table.get(), sizeof(*table));
        EXPECT_EQ(taken, step.error == 0);
        EXPECT_EQ(DAXO_GetLastError(), step.error);
        EXPECT_EQ(reports.Take(), step.reported);
        const std::unique_ptr<tagDAXO_IPPARACFG_V40> now = IPTable(lobby->iUserID);
        ASSERT_TRUE(now);
        EXPECT_EQ(std::memcmp(now.get(), taken ? table.get() : before.get(), sizeof(*now)), 0)
            << "the recorder holds what it took";
    }

    // Another device's channel table is no business of the recorder's service.
    const auto archive = DeviceNamed(Manager(), "Archive CVR");
    ASSERT_TRUE(archive);
    const std::unique_ptr<tagDAXO_IPPARACFG_V40> recorded = IPTable(archive->iUserID);
    ASSERT_TRUE(recorded);
    EXPECT_TRUE(DAXO_SetDVRConfig(archive->iUserID, kIPTableWrite, 0, recorded.get(), sizeof(*recorded)));
    EXPECT_THAT(reports.Take(), IsEmpty());
}
} // namespace
} // namespace tessel::test
