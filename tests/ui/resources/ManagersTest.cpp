// The UI device and group managers over the UI data controller's models, with the administrators' permission rows
// they keep in step and the time synchronisation of the maker's devices.
#include "ui/resources/DeviceManager.h"
#include "ui/resources/GroupMgr.h"

#include "controller/Plugin/GroupManagerDeletage.h"
#include "logical/Common/DBSchema.h"
#include "logical/Common/SystemDBConn.h"
#include "logical/System/SystemManager.h"
#include "logical/System/User.h"
#include "logical/System/UserConfig.h"

#include "tests/support/ScopeGuard.h"
#include "tests/support/Wait.h"
#include "tests/ui/UserManage/StoreDelegate.h"
#include "tests/ui/resources/ResourceModelTest.h"

#include <Gantrel/Sim.h>
#include <Journal/Journal.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <Tamber/Error.h>
#include <Vistrel/INorvDeviceManagerModel.h>
#include <Vistrel/IQueltAccountMgrModel.h>
#include <Vistrel/ITransportThirdPartyDeviceMgrModel.h>
#include <Vistrel/LogicModel.h>
#include <Vistrel/PublicClientController.h>
#include <Vistrel/Sim.h>

#include <QtCore/QThread>

#include <gmock/gmock.h>

#include <map>
#include <thread>

namespace tessel::test
{
namespace
{
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

CUserConfig* Users()
{
    return Tamber::CSingleton<CSystemManager>::Instance()->GetUserConfig();
}

// SetUp initialises this object and TearDown deletes it, so the pointer is fetched at each use and
// not kept from one case to the next.
CPublicClientController* Facade()
{
    return OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current();
}

CDeviceManager* Devices()
{
    return OxelGUIToolkit::CUiSingleton<CDeviceManager>::Instance();
}

CGroupMgr* Groups()
{
    return OxelGUIToolkit::CUiSingleton<CGroupMgr>::Instance();
}

// The user's camera rows as camera ID -> number of rows; its device rows as "type:ID:plug-in:GUID".
std::map<int, int> CameraRows(const CUser* user)
{
    std::vector<Permission> rows;
    user->GetAllPermissions(rows);
    std::map<int, int> cameras;
    for (const Permission& row : rows)
    {
        // Types 1 to 14 are counted as camera rows, with the camera's ID in iParam; the device
        // rows of types 100 and 101 stay out.
        if (row.eType >= 1 && row.eType <= 14)
        {
            ++cameras[row.iParam];
        }
    }
    return cameras;
}

// A maker device comes out as "100:-1:norv-plugin:rec2", told apart by its GUID and with -1 for
// the ID; a transport device as "100:10:transport-plugin:", with an ID and an empty GUID at the
// end.
std::vector<std::string> DeviceRows(const CUser* user)
{
    std::vector<Permission> rows;
    user->GetAllPermissions(rows);
    std::vector<std::string> devices;
    for (const Permission& row : rows)
    {
        if (row.eType == 100 || row.eType == 101)
        {
            devices.push_back(std::to_string(row.eType) + ":" + std::to_string(row.iParam) + ":" + row.strSParam + ":" +
                              row.strDeviceGUID);
        }
    }
    return devices;
}

std::string NameOf(const IAbstractDevice* device)
{
    AbstractNorvDeviceStruct record;
    return device != nullptr && device->ToStruct(record) ? record.strDeviceName : "<none>";
}

class ManagersTest : public CResourceModelTest
{
protected:
    // The order matters. The Gate cameras and the first devices exist, and their notifications are
    // drained, before the controller and the managers are made, so the managers grant nothing for
    // them and the cases see rows only for what comes later. The users are also there before the
    // managers, so the administrator can receive those rows.
    void SetUp() override
    {
        CResourceModelTest::SetUp();
        ASSERT_TRUE(
            DBSchema::CreateMissingTables(*Tamber::CSingleton<CSystemDBConn>::Instance(), DBSchema::Database::System));
        Tamber::CSingleton<CSystemManager>::Instance()->InitManager();
        VistrelSim::Reset();
        GantrelSim::Reset();
        m_gate = NewGroup("Gate");
        for (int number : {1, 2})
        {
            AddChannel("gate" + std::to_string(number), number);
            ASSERT_TRUE(Create(m_gate, "gate" + std::to_string(number)));
        }
        AbstractDeviceStruct& transport = m_transport.AddDevice(9);
        transport.strDeviceName = "Other NVR";
        transport.eDeviceCategory = Device::TRANSPORT_THIRD_PARTY_DEVICE;
        m_quelt.AddDevice(7, "QL7").strDeviceName = "Cloud camera";
        DrainNotifications();
        CPublicClientController* facade = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Instance();
        facade->InitController(&m_system, nullptr, nullptr, &m_groups);
        facade->InitAlarmListener(&m_norv, nullptr, &m_transport, &m_quelt, nullptr, nullptr);
        ASSERT_NE(Users()->CreateUser("root", Digest("Root#2024"), UserRole::SUPER_USER), nullptr);
        ASSERT_NE(m_admin = Users()->CreateUser("admin", Digest("Admin#2024"), UserRole::ADMINISTRATOR), nullptr);
        // The operator is the counter-check: devices and cameras that arrive must give this
        // account no rows.
        ASSERT_NE(m_op = Users()->CreateUser("op", Digest("Oper#2024"), UserRole::OPERATOR), nullptr);
        // Made by their first use, over the models the controller has now.
        Devices();
        Groups();
        ProcessEvents();
    }

    // The controller goes first, while the models and fakes it was given by pointer still exist,
    // then the system manager, then the base fixture.
    void TearDown() override
    {
        CPublicClientController* facade = Facade();
        facade->UninitController();
        delete facade;
        Tamber::CSingleton<CSystemManager>::Instance()->UninitManager();
        CResourceModelTest::TearDown();
    }

    // The record is complete before the report goes out, since a handler may read it as soon as
    // the report is delivered. The returned handle lets a case change the device later, as the
    // rename does.
    std::shared_ptr<FakeNorvDeviceData> AddMakerDevice(const std::string& guid, const std::string& name)
    {
        auto device = m_norv.AddDevice(guid, -1);
        device->stRecord.strDeviceGUID = guid;
        device->stRecord.strDeviceName = name;
        device->stRecord.strPluginID = kNorvPlugin;
        device->stRecord.eDeviceCategory = Device::ENCODE_DEVICE;
        // Report kind 1 goes with an arrival; the permission case uses 3 after a rename and 2
        // after a removal.
        m_norv.ReportDevice(1, guid);
        ProcessEvents();
        return device;
    }

    // Only fills the fake. The model learns of the device at its next Refresh, so several can be
    // added and then reported together.
    void AddTransport(unsigned int id)
    {
        AbstractDeviceStruct& device = m_transport.AddDevice(id);
        device.strDeviceName = "NVR " + std::to_string(id);
        device.strPluginID = kTransportPlugin;
        device.eDeviceCategory = Device::TRANSPORT_THIRD_PARTY_DEVICE;
    }

    // Waits until the group model shows the group's cameras.
    static void SettleGroups()
    {
        // Two rounds: what the handlers of the first round post is left for the second.
        ProcessEvents();
        ProcessEvents();
    }

    CStoreSystemManager m_system;
    CGroupManagerDeletage m_groups;
    GroupRef m_gate;
    CUser* m_admin = nullptr;
    CUser* m_op = nullptr;
};

TEST_F(ManagersTest, TheDevicesAreListedMakerFirstThenTransportThenCloud)
{
    // This list and the two below start with a stale entry on purpose: each call has to replace
    // what the list holds, not add to it.
    std::vector<IAbstractDevice*> devices{nullptr};
    Devices()->GetAllDevice(devices);
    ASSERT_EQ(devices.size(), 3u);
    EXPECT_EQ(NameOf(devices[0]), "Hall");
    EXPECT_EQ(NameOf(devices[1]), "Other NVR");
    EXPECT_EQ(NameOf(devices[2]), "Cloud camera");
    std::vector<std::string> guids{"old"};
    Devices()->GetAllNorvDeviceGUID(guids);
    EXPECT_THAT(guids, ElementsAre("dev-guid"));
    std::vector<unsigned int> ids{1};
    Devices()->GetAllTransportThirdPartyDeviceID(ids);
    EXPECT_THAT(ids, ElementsAre(9u));
    Devices()->GetAllQueltDevice(devices);
    ASSERT_EQ(devices.size(), 1u);
    EXPECT_EQ(devices[0]->GetPluginID(), kQueltPlugin);
    EXPECT_EQ(Devices()->GetNorvDeviceMgrModel(), Facade()->GetNorvDeviceMgrModel());
    EXPECT_EQ(Devices()->GetTransportThirdPartyDeviceMgrModel(), Facade()->GetThirdPartyMgrModel());
    // Nothing was granted for the devices that were there.
    EXPECT_THAT(DeviceRows(m_admin), IsEmpty());

    // The controller finds transport and cloud devices in its models, and only on the thread of the models.
    EXPECT_EQ(NameOf(Facade()->GetIDeviceByID(9, Device::TRANSPORT_THIRD_PARTY_DEVICE)), "Other NVR");
    EXPECT_EQ(NameOf(Facade()->GetIDeviceByID(7, Device::QUELT_DEVICE)), "Cloud camera");
    EXPECT_EQ(Facade()->GetIDeviceByID(8, Device::QUELT_DEVICE), nullptr);
    // Starts with a real device, so that null afterwards is the worker's answer. The join comes
    // before the read, so the two threads do not touch the variable at once.
    const IAbstractDevice* offThread = devices[0];
    std::thread worker([&offThread] { offThread = Facade()->GetIDeviceByID(9, Device::TRANSPORT_THIRD_PARTY_DEVICE); });
    worker.join();
    EXPECT_EQ(offThread, nullptr);
}

TEST_F(ManagersTest, DevicePermissionsFollowTheDevicesThatComeAndGo)
{
    // "<signal>:<device name>", in the order they came.
    std::vector<std::string> emitted;
    // Declared after the list its connections write to and so destroyed before it, which cuts the
    // connections first.
    QObject receiver;
    auto record = [&emitted, &receiver](auto signal, const std::string& name)
    {
        // The device is read while the signal is being delivered, for removals too, so a removed
        // device must still give its name at that moment. The pointer is not kept.
        QObject::connect(Devices(), signal, &receiver,
                         [&emitted, name](const IAbstractDevice* device)
                         { emitted.push_back(name + ":" + NameOf(device)); });
    };
    record(&CDeviceManager::SignalInsertNorvDevice, "InsertNorv");
    record(&CDeviceManager::SignalInsertTransportThirdParty, "InsertTransport");
    record(&CDeviceManager::SignalRemoveTransportThirdParty, "RemoveTransport");
    record(&CDeviceManager::SignalRemoveNorvDevice, "RemoveNorv");
    record(&CDeviceManager::SignalNorvDeviceChanged, "NorvChanged");

    std::shared_ptr<FakeNorvDeviceData> recorder = AddMakerDevice("rec2", "Recorder 2");
    EXPECT_THAT(emitted, ElementsAre("InsertNorv:Recorder 2"));
    // A device brings two rows, one of type 100 and one of type 101.
    EXPECT_THAT(DeviceRows(m_admin), UnorderedElementsAre("100:-1:norv-plugin:rec2", "101:-1:norv-plugin:rec2"));
    EXPECT_THAT(DeviceRows(m_op), IsEmpty());

    // Two transport devices reported in one insertion are both granted.
    AddTransport(10);
    AddTransport(12);
    Facade()->GetThirdPartyMgrModel()->Refresh();
    EXPECT_THAT(emitted, ElementsAre("InsertNorv:Recorder 2", "InsertTransport:NVR 10", "InsertTransport:NVR 12"));
    EXPECT_THAT(DeviceRows(m_admin), UnorderedElementsAre("100:-1:norv-plugin:rec2", "101:-1:norv-plugin:rec2",
                                                          "100:10:transport-plugin:", "101:10:transport-plugin:",
                                                          "100:12:transport-plugin:", "101:12:transport-plugin:"));

    m_transport.RemoveDevice(10);
    Facade()->GetThirdPartyMgrModel()->Refresh();
    EXPECT_EQ(emitted.back(), "RemoveTransport:NVR 10");
    EXPECT_THAT(DeviceRows(m_admin), UnorderedElementsAre("100:-1:norv-plugin:rec2", "101:-1:norv-plugin:rec2",
                                                          "100:12:transport-plugin:", "101:12:transport-plugin:"));

    // A cloud device is granted with an empty GUID; its removal changes nothing.
    m_quelt.AddDevice(8, "QL8").strDeviceName = "Second cloud camera";
    Facade()->GetQueltAccountMgrModel()->Refresh();
    const std::vector<std::string> withCloud = DeviceRows(m_admin);
    EXPECT_THAT(withCloud, ::testing::IsSupersetOf({"100:8:quelt-plugin:", "101:8:quelt-plugin:"}));
    // Two rows each for rec2, transport device 12 and cloud device 8.
    EXPECT_EQ(withCloud.size(), 6u);
    m_quelt.RemoveDevice(8);
    Facade()->GetQueltAccountMgrModel()->Refresh();
    EXPECT_EQ(DeviceRows(m_admin), withCloud);

    // A renamed maker device is signalled and keeps its rows.
    recorder->stRecord.strDeviceName = "Recorder two";
    m_norv.ReportDevice(3, "rec2");
    ProcessEvents();
    EXPECT_EQ(emitted.back(), "NorvChanged:Recorder two");
    EXPECT_EQ(DeviceRows(m_admin).size(), 6u);

    // The maker's manager reports a removal once the device is gone from it.
    m_norv.RemoveDevice("rec2");
    m_norv.ReportDevice(2, "rec2");
    ProcessEvents();
    EXPECT_EQ(emitted.back(), "RemoveNorv:Recorder two");
    EXPECT_THAT(DeviceRows(m_admin), UnorderedElementsAre("100:12:transport-plugin:", "101:12:transport-plugin:",
                                                          "100:8:quelt-plugin:", "101:8:quelt-plugin:"));
}

TEST_F(ManagersTest, CameraPermissionsFollowTheCamerasOfTheGroups)
{
    std::vector<unsigned int> before;
    Groups()->GetAllCameraID(before);
    // gate1 and gate2 from SetUp. They are listed, but as they were there before the manager they
    // get no rows and are missing from the expected map.
    ASSERT_EQ(before.size(), 2u);

    GroupRef lobby = NewGroup("Lobby");
    std::vector<unsigned int> lobbyCameras;
    for (int number : {3, 4, 5})
    {
        AddChannel("lobby" + std::to_string(number), number);
        CameraRef camera = Create(lobby, "lobby" + std::to_string(number));
        ASSERT_TRUE(camera);
        // The IDs are kept, not the references, so the case does not hold on to cameras that are
        // deleted later.
        lobbyCameras.push_back(camera->GetID());
    }
    SettleGroups();
    // Twelve rows per camera for the administrator, however often the tree reports it.
    std::map<int, int> expected;
    for (unsigned int camera : lobbyCameras)
    {
        expected[static_cast<int>(camera)] = 12;
    }
    EXPECT_EQ(CameraRows(m_admin), expected);
    EXPECT_THAT(CameraRows(m_op), IsEmpty());

    AddChannel("gate6", 6);
    CameraRef sixth = Create(m_gate, "gate6");
    ASSERT_TRUE(sixth);
    SettleGroups();
    // A camera added to a group that was there from the start is granted as well, although the
    // group's older cameras are not.
    expected[static_cast<int>(sixth->GetID())] = 12;
    EXPECT_EQ(CameraRows(m_admin), expected);

    std::vector<unsigned int> all;
    Groups()->GetAllCameraID(all);
    std::vector<unsigned int> inOrder = before;
    // The list follows the tree and not the order of creation: gate6 was made after the Lobby
    // cameras but comes before them, at the end of Gate.
    inOrder.push_back(sixth->GetID());
    inOrder.insert(inOrder.end(), lobbyCameras.begin(), lobbyCameras.end());
    EXPECT_EQ(all, inOrder);
    std::vector<ICamera*> cameras{nullptr};
    Groups()->GetAllCamera(cameras);
    EXPECT_EQ(cameras.size(), all.size());

    // A camera that moves keeps its rows, and gets no copies.
    ASSERT_TRUE(m_op->SetAllPermissions({Permission{}}));
    ASSERT_TRUE(Manager()->CameraMoveTo(lobbyCameras[0], lobby->GetID(), m_gate->GetID(), kEnd));
    SettleGroups();
    EXPECT_EQ(CameraRows(m_admin), expected);

    // A deleted camera's rows go, for every user.
    Permission grant;
    grant.eType = Permission::PERMISSION_LIVE_VIEW;
    // The operator gets one row for the camera about to be deleted, so that the empty map below
    // proves that the removal reaches users other than the administrator.
    grant.iParam = static_cast<int>(lobbyCameras[1]);
    ASSERT_TRUE(m_op->SetAllPermissions({grant}));
    ASSERT_TRUE(Manager()->DeleteCamera(lobbyCameras[1]));
    SettleGroups();
    expected.erase(static_cast<int>(lobbyCameras[1]));
    EXPECT_EQ(CameraRows(m_admin), expected);
    EXPECT_THAT(CameraRows(m_op), IsEmpty());

    // A deleted group takes its cameras' rows with it.
    ASSERT_TRUE(Manager()->DeleteGroup(lobby->GetID()));
    // Lets go of the case's own reference to the group before the events of the deletion are
    // handled.
    lobby = GroupRef();
    SettleGroups();
    // Only the third Lobby camera is struck off here: the first had moved to Gate and keeps its
    // rows, the second was deleted before.
    expected.erase(static_cast<int>(lobbyCameras[2]));
    EXPECT_EQ(CameraRows(m_admin), expected);
}

TEST_F(ManagersTest, TheTimeOfTheMakerDevicesIsSetFromAWorkerThread)
{
    AddMakerDevice("bad", "Broken recorder");
    // The 7 is the code that has to come back as the last error.
    GantrelSim::SetSyncTimeAnswer("bad", 1, 7);
    Journal::Clear();
    std::vector<std::string> succeeded{"old"};
    std::vector<std::string> failed{"old"};
    int lastError = 0;
    std::thread worker(
        [&]
        {
            Devices()->CheckAllTime(succeeded, failed);
            // Read on the thread that made the call, directly after it.
            lastError = Tamber::Error::GetLastError().code;
        });
    CScopeGuard join([&worker] { worker.join(); });
    // Runs the guard's join now, since the results are read next. The main thread handles no
    // events while it waits, so CheckAllTime has to finish without its help.
    join.Undo();
    EXPECT_THAT(succeeded, ElementsAre("Hall"));
    EXPECT_THAT(failed, ElementsAre("Broken recorder"));
    EXPECT_EQ(lastError, 7);

    // The notice may come later than the end of the worker, so it is waited for. Hall gets one;
    // the recorder that failed gets none.
    ASSERT_TRUE(WaitFor([] { return !VistrelSim::Notices().empty(); }));
    ProcessEvents();
    const std::vector<VistrelSim::Notice> notices = VistrelSim::Notices();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].kind, VistrelSim::NoticeKind::Event);
    EXPECT_EQ(notices[0].text, "Hall set time success.");
    std::vector<std::string> logs;
    for (const Journal::Entry& entry : Journal::Entries())
    {
        if (entry.name == "WriteLog")
        {
            logs.push_back(entry.args);
        }
    }
    // One log entry for the whole run, though two devices were tried.
    EXPECT_THAT(logs, ElementsAre("500, 4294967295"));
}
} // namespace
} // namespace tessel::test
