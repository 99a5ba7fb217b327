// The device models over the fake device managers: what they list, what they find, and that they follow the
// maker-device manager's reports from its own threads.

#include "tests/fakes/FakeCalvorDeviceManager.h"
#include "tests/fakes/FakeNorvDeviceManager.h"
#include "tests/fakes/FakeQueltManager.h"
#include "tests/fakes/FakeTransportThirdPartyDeviceManager.h"
#include "tests/support/ScopeGuard.h"
#include "tests/support/Wait.h"

#include <PluginAPI/Device/AbstractACSDoor.h>
#include <PluginAPI/Device/AbstractAlarmInput.h>
#include <PluginAPI/Device/AbstractDevice.h>
#include <PluginAPI/Device/AbstractNorvDeviceManagerObserver.h>
#include <PluginAPI/Device/AbstractRegion.h>

#include <Vistrel/IACSDeviceManagerModel.h>
#include <Vistrel/ICalvorDeviceMgrModel.h>
#include <Vistrel/INorvDeviceManagerModel.h>
#include <Vistrel/IQueltAccountMgrModel.h>
#include <Vistrel/IQueltChannelModel.h>
#include <Vistrel/ITransportThirdPartyDeviceMgrModel.h>
#include <Vistrel/QueltAccountParam.h>
#include <Vistrel/TransportThirdPartyDeviceNodeParam.h>

#include <QtTest/QAbstractItemModelTester>

#include <gtest/gtest.h>

#include <thread>

namespace tessel::test
{
namespace
{
// Builds the device tree models over fake managers and reads them back through Qt's item
// interface. Each test fills a fake with devices, channels or elements, constructs a model with a
// parameter that selects what to list, and compares rows, roles and lookups. Changes reach a model
// either as reports from the manager, handled later on the model's thread, or through an explicit
// Refresh. The fakes count the copies they hand out, and the tests compare that count with zero
// once the models have given theirs back.
constexpr int kNodeType = 657;
// Like the node type above, these are item data roles passed to data(), not values.
constexpr int kDeviceID = 706;
constexpr int kCategory = 709;
constexpr int kGUID = 715;

// Reads column 0 of the parent's rows for one role, the top level by default. A row without data
// for the role gives an empty string, so the list always has as many entries as there are rows.
QStringList Column(const QAbstractItemModel& model, int role, const QModelIndex& parent = QModelIndex())
{
    QStringList values;
    for (int row = 0; row < model.rowCount(parent); ++row)
    {
        values << model.index(row, 0, parent).data(role).toString();
    }
    return values;
}

void Watch(QAbstractItemModel* model)
{
    // The tester checks the model's signals and indexes as they change, and Fatal stops the run at
    // the first inconsistency. It is a child of the model and is deleted with it.
    new QAbstractItemModelTester(model, QAbstractItemModelTester::FailureReportingMode::Fatal, model);
}

// Starts each test with a recorder and an access control device, in that order, which is also the
// row order the tests expect.
class CNorvDeviceModelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        AddDevice("rec", "Recorder", Device::ENCODE_DEVICE, 1);
        AddDevice("acs", "Entrance", Device::ACS_DEVICE, 2);
    }
    void TearDown() override
    {
        // The models are local to the test bodies and are gone by now, so whatever copies they
        // took must be back and their observers removed.
        EXPECT_EQ(m_norv.Outstanding(), 0u);
        EXPECT_EQ(m_norv.ObserverCount(), 0u);
    }

    void AddDevice(const std::string& guid, const std::string& name, Device::DeviceCategory category, unsigned int id)
    {
        auto device = m_norv.AddDevice(guid, static_cast<int>(id));
        device->stRecord.strDeviceName = name;
        device->stRecord.eDeviceCategory = category;
        device->stRecord.uiDeviceID = id;
    }

    // Asks for device rows. An empty category list means no filter, so it lists devices of all
    // categories, while bDevice left unset gives no rows whatever the list says.
    static Vistrel::NorvDeviceNodeParam Listing(std::vector<int> categories = {})
    {
        Vistrel::NorvDeviceNodeParam param;
        param.bDevice = true;
        param.vecDeviceCategory = std::move(categories);
        return param;
    }

    // As a fixture member it outlives the models, which keep a pointer to it.
    CFakeNorvDeviceManager m_norv{"norv-plugin"};
};
} // namespace

TEST_F(CNorvDeviceModelTest, ListsTheChosenCategoriesWithTheirRoles)
{
    struct Case
    {
        const char* name;
        Vistrel::NorvDeviceNodeParam param;
        QStringList names;
    };
    // A default parameter leaves bDevice unset, which is the last case below.
    Vistrel::NorvDeviceNodeParam none;
    const Case cases[] = {
        {"every category", Listing(), {"Recorder", "Entrance"}},
        {"access control", Listing({Device::ACS_DEVICE}), {"Entrance"}},
        {"two categories", Listing({Device::ENCODE_DEVICE, Device::ACS_DEVICE}), {"Recorder", "Entrance"}},
        {"no device rows", none, {}},
    };
    for (const Case& test : cases)
    {
        Vistrel::CINorvDeviceManagerModel model(test.param, &m_norv);
        Watch(&model);
        EXPECT_EQ(Column(model, Qt::DisplayRole), test.names) << test.name;
    }

    Vistrel::CINorvDeviceManagerModel model(Listing(), &m_norv);
    // Row 1 is the second device added, "acs" with ID 2.
    const QModelIndex row = model.index(1, 0);
    EXPECT_EQ(row.data(kNodeType).toInt(), 90);
    EXPECT_EQ(row.data(kGUID).toString(), "acs");
    EXPECT_EQ(row.data(kCategory).toInt(), Device::ACS_DEVICE);
    EXPECT_EQ(row.data(kDeviceID).toUInt(), 2u);

    // The parameter has no flag and no category set, yet the access control device is listed and
    // the recorder is not: this model makes that choice itself.
    AccessControllerPlugin::CIACSDeviceManagerModel acs(Vistrel::NorvDeviceNodeParam(), &m_norv);
    EXPECT_EQ(Column(acs, kGUID), QStringList{"acs"});
}

TEST_F(CNorvDeviceModelTest, FindsListedDevicesAndElementsByGUID)
{
    // The alarm input belongs to the recorder, which the model below lists. The door and the zone
    // belong to the access control device, which it leaves out.
    m_norv.AddAlarmInput("rec", "in-1", 1);
    m_norv.AddDoor("acs", "door-1", 1);
    m_norv.AddRegion("acs", "zone-1", 1);
    Vistrel::CINorvDeviceManagerModel model(Listing({Device::ENCODE_DEVICE}), &m_norv);

    IAbstractDevice* device = model.FindDeviceByDeviceGUID("rec");
    ASSERT_NE(device, nullptr);
    EXPECT_EQ(device->GetPluginID(), "norv-plugin");
    // A repeated lookup gives the same object, so callers share one per device instead of
    // receiving a new copy each time.
    EXPECT_EQ(model.FindDeviceByDeviceGUID("rec"), device);
    // Listed by the manager but not by this model.
    EXPECT_EQ(model.FindDeviceByDeviceGUID("acs"), nullptr);
    EXPECT_EQ(model.FindDeviceByDeviceGUID("nobody"), nullptr);

    ASSERT_NE(model.GetAlarmInputByGUID("in-1"), nullptr);
    EXPECT_EQ(model.GetAlarmInputByGUID("in-1"), model.GetAlarmInputByGUID("in-1"));
    // Door and zone lookups succeed although their device is not listed here, unlike the device
    // lookup above. Do not narrow them to the model's own rows.
    EXPECT_NE(model.GetDoor("door-1"), nullptr);
    EXPECT_NE(model.GetZone("zone-1"), nullptr);
    EXPECT_EQ(model.GetDoor("door-2"), nullptr);
    EXPECT_EQ(model.GetCardReader("reader-1"), nullptr);

    // A GUID that no channel has gives null, so there is no copy to give back.
    IAbstractChannel* channel = model.CreateChannelCopy("nothing");
    EXPECT_EQ(channel, nullptr);
}

TEST_F(CNorvDeviceModelTest, ElementRowsFollowTheKindFlags)
{
    m_norv.AddAlarmInput("acs", "in-1", 1)->stRecord.strAlarmInputName = "Button";
    m_norv.AddDoor("acs", "door-1", 1)->stRecord.strDoorName = "Front Door";
    m_norv.AddRegion("acs", "zone-1", 4)->stRecord.strRegionName = "Lobby";
    // One combination of kind flags with the expected child names and GUIDs. Both lists are in row
    // order: alarm inputs, then doors, then zones.
    struct Case
    {
        const char* name;
        bool bAlarmInput;
        bool bDoor;
        bool bZone;
        QStringList children;
        QStringList guids;
    };
    const Case cases[] = {
        {"none", false, false, false, {}, {}},
        {"doors", false, true, false, {"Front Door"}, {"door-1"}},
        {"all three", true, true, true, {"Button", "Front Door", "Lobby"}, {"in-1", "door-1", "zone-1"}},
    };
    for (const Case& test : cases)
    {
        Vistrel::NorvDeviceNodeParam param = Listing({Device::ACS_DEVICE});
        param.bAlarmInput = test.bAlarmInput;
        param.bDoor = test.bDoor;
        param.bZone = test.bZone;
        Vistrel::CINorvDeviceManagerModel model(param, &m_norv);
        Watch(&model);
        const QModelIndex device = model.index(0, 0);
        EXPECT_EQ(Column(model, Qt::DisplayRole, device), test.children) << test.name;
        QStringList guids;
        for (int row = 0; row < model.rowCount(device); ++row)
        {
            const QModelIndex child = model.index(row, 0, device);
            // The element's own GUID sits under a different role for each kind, chosen by the
            // row's node type: 33 reads role 728, 82 reads 849 and the remaining kind reads 818.
            const int role = child.data(kNodeType).toInt() == 33   ? 728
                             : child.data(kNodeType).toInt() == 82 ? 849
                                                                   : 818;
            guids << child.data(role).toString();
            // On an element row this role holds the GUID of the owning device, not the element's
            // own.
            EXPECT_EQ(child.data(kGUID).toString(), "acs") << test.name;
        }
        EXPECT_EQ(guids, test.guids) << test.name;
    }
}

// The category list alone decides with byte 32; without it a device of another category that holds rows of a
// flagged kind is listed as well, with those rows, and one that holds none is not.
TEST_F(CNorvDeviceModelTest, WithoutTheFirstFlagDevicesHoldingFlaggedRowsAreListedWhateverTheirCategory)
{
    // Category 101 is in the list used below, but this device gets no elements. It is listed for
    // its category alone.
    AddDevice("host", "Alarm Host", static_cast<Device::DeviceCategory>(101), 3);
    AddDevice("cam", "Camera", Device::ENCODE_DEVICE, 4);
    // The recorder and the access control device each hold an alarm input, the camera a door only.
    // None of the three has a listed category, so each can appear only through the rows it holds.
    m_norv.AddAlarmInput("rec", "in-rec", 1)->stRecord.strAlarmInputName = "Front Door";
    m_norv.AddAlarmInput("acs", "in-acs", 1)->stRecord.strAlarmInputName = "Button";
    m_norv.AddDoor("cam", "door-cam", 1)->stRecord.strDoorName = "Gate";
    struct Case
    {
        const char* name;
        bool bFirst;
        bool bDoor;
        QStringList devices;
    };
    // With alarm inputs flagged, the camera stays out because it holds none; flagging doors as
    // well brings it in. With bFirst set, the listed category alone counts and just the alarm host
    // remains.
    const Case cases[] = {
        {"alarm inputs", false, false, {"Recorder", "Entrance", "Alarm Host"}},
        {"alarm inputs, the list alone", true, false, {"Alarm Host"}},
        {"alarm inputs and doors", false, true, {"Recorder", "Entrance", "Alarm Host", "Camera"}},
    };
    for (const Case& test : cases)
    {
        Vistrel::NorvDeviceNodeParam param = Listing({101, 103});
        param.bReserved32 = test.bFirst;
        param.bAlarmInput = true;
        param.bDoor = test.bDoor;
        Vistrel::CINorvDeviceManagerModel model(param, &m_norv);
        Watch(&model);
        EXPECT_EQ(Column(model, Qt::DisplayRole), test.devices) << test.name;
        // Row 0 is the recorder only in these cases; with the flag set, the first row is the alarm
        // host.
        if (!test.bFirst)
        {
            // A device listed for its elements must also show them and let them be found by GUID.
            EXPECT_EQ(Column(model, Qt::DisplayRole, model.index(0, 0)), QStringList{"Front Door"}) << test.name;
            EXPECT_NE(model.GetAlarmInputByGUID("in-rec"), nullptr) << test.name;
        }
    }
    // Without element flags the list alone decides either way.
    Vistrel::CINorvDeviceManagerModel plain(Listing({101}), &m_norv);
    Watch(&plain);
    EXPECT_EQ(Column(plain, Qt::DisplayRole), QStringList{"Alarm Host"});
}

TEST_F(CNorvDeviceModelTest, FollowsDevicesAddedAndRemovedOnTheManagersThread)
{
    Vistrel::CINorvDeviceManagerModel model(Listing(), &m_norv);
    Watch(&model);
    ASSERT_EQ(m_norv.ObserverCount(), 1u);
    ASSERT_NE(model.FindDeviceByDeviceGUID("rec"), nullptr);
    std::vector<std::string> removed;
    // The GUIDs are read while the rows are still in place. After the removal the same row numbers
    // would name other devices or none.
    QObject::connect(&model, &QAbstractItemModel::rowsAboutToBeRemoved,
                     [&](const QModelIndex&, int first, int last)
                     {
                         // Qt gives the last row as inclusive, so a single removed row has first
                         // equal to last.
                         for (int row = first; row <= last; ++row)
                         {
                             removed.push_back(model.index(row, 0).data(kGUID).toString().toStdString());
                         }
                     });
    std::vector<int> reports;
    QObject::connect(&model, &Vistrel::CINorvDeviceManagerModel::SignalNorvDeviceManagerEvent,
                     [&](const Vistrel::CNorvDeviceManagerEvent& event) { reports.push_back(event.GetType()); });

    AddDevice("nvr", "Yard", Device::ENCODE_DEVICE, 3);
    // The fake's list is changed before anything is reported, so the model finds the new state
    // when it handles the reports below.
    m_norv.RemoveDevice("rec");
    std::thread reporter(
        [this]
        {
            m_norv.ReportDevice(IAbstractNorvDeviceManagerObserver::DEVICE_ADDED, "nvr");
            m_norv.ReportDevice(IAbstractNorvDeviceManagerObserver::DEVICE_REMOVED, "rec");
        });
    // Joins on every way out of the test. A failed assertion below returns early, and destroying a
    // thread that is still joinable would end the program.
    CScopeGuard join(Join(reporter));
    ASSERT_TRUE(WaitFor([&] { return reports.size() == 2; }));
    // The recorder's row has gone and the new device comes after the remaining one.
    EXPECT_EQ(Column(model, kGUID), (QStringList{"acs", "nvr"}));
    // Exactly one removed row shows that the model updates in steps: the entrance device was not
    // taken out and put back.
    EXPECT_EQ(removed, std::vector<std::string>{"rec"});
    EXPECT_EQ(model.FindDeviceByDeviceGUID("rec"), nullptr);
    EXPECT_NE(model.FindDeviceByDeviceGUID("nvr"), nullptr);
}

TEST(CDeviceMgrModelTest, OtherFamiliesListTheirDevices)
{
    CFakeCalvorDeviceManager calvor("calvor-plugin");
    calvor.AddDevice(7).strDeviceName = "Panel";
    calvor.AddZone(7, 3)->stRecord.strRegionGUID = "zone-3";
    {
        Vistrel::CalvorDeviceParam param;
        param.bDevice = true;
        param.bZone = true;
        Vistrel::CICalvorDeviceMgrModel model(param, &calvor);
        Watch(&model);
        EXPECT_EQ(Column(model, Qt::DisplayRole), QStringList{"Panel"});
        // The zone is the first child of the first device, hence the nested index.
        const QModelIndex zone = model.index(0, 0, model.index(0, 0));
        EXPECT_EQ(zone.data(kNodeType).toInt(), 71);
        // Role 816 gives the zone's number and role 818 its GUID, both as set on the fake above.
        EXPECT_EQ(zone.data(816).toInt(), 3);
        EXPECT_EQ(zone.data(818).toString(), "zone-3");
        EXPECT_EQ(model.index(0, 0).data(kNodeType).toInt(), 91);
        ASSERT_NE(model.FindDeviceByDeviceID(7), nullptr);
        EXPECT_EQ(model.FindDeviceByDeviceID(7)->GetPluginID(), "calvor-plugin");
        EXPECT_EQ(model.FindDeviceByDeviceID(8), nullptr);
        EXPECT_NE(model.GetZone(3), nullptr);
        EXPECT_EQ(model.GetZone(4), nullptr);
        // With neither flag set the model stays empty although the manager has a device.
        Vistrel::CICalvorDeviceMgrModel hidden(Vistrel::CalvorDeviceParam(), &calvor);
        EXPECT_EQ(hidden.rowCount(), 0);
    }
    // Checked after the inner block, because the models hold their copies until they are
    // destroyed.
    EXPECT_EQ(calvor.Outstanding(), 0u);

    CFakeTransportThirdPartyDeviceManager transport("transport-plugin");
    transport.AddDevice(5).strDeviceName = "Foreign";
    // Built without a parameter, this model lists the devices; given a default parameter it would
    // list none.
    Vistrel::CITransportThirdPartyDeviceMgrModel transportModel(&transport);
    Watch(&transportModel);
    EXPECT_EQ(Column(transportModel, Qt::DisplayRole), QStringList{"Foreign"});
    EXPECT_EQ(transportModel.index(0, 0).data(kNodeType).toInt(), 55);
    EXPECT_TRUE(transportModel.FindDeviceIndexByDeviceID(5).isValid());

    CFakeQueltManager quelt("quelt-plugin");
    quelt.AddDevice(9, "SN9").strDeviceName = "Cloud";
    quelt.AddChannel(9, 90, 1)->stRecord.strChannelName = "Porch";
    Vistrel::CIQueltAccountMgrModel queltModel(&quelt);
    Watch(&queltModel);
    const QModelIndex cloud = queltModel.index(0, 0);
    EXPECT_EQ(cloud.data(kNodeType).toInt(), 59);
    EXPECT_EQ(cloud.data().toString(), "Cloud");
    // Built without a parameter, the cloud model shows channel rows too. With one, they depend on
    // the channel flag.
    EXPECT_EQ(Column(queltModel, Qt::DisplayRole, cloud), QStringList{"Porch"});
    EXPECT_EQ(queltModel.index(0, 0, cloud).data(kNodeType).toInt(), 60);
}

// Transport and cloud managers list records: their models keep an object per listed device, findable while the
// device's row is being removed and gone after.
TEST(ListedDeviceModelTest, TheObjectsOfListedDevicesLiveAsLongAsTheirRows)
{
    CFakeTransportThirdPartyDeviceManager transport("transport-plugin");
    AbstractDeviceStruct& first = transport.AddDevice(5);
    first.strDeviceName = "Foreign";
    first.strPluginID = "transport-plugin";
    first.eDeviceCategory = Device::TRANSPORT_THIRD_PARTY_DEVICE;
    Vistrel::TransportThirdPartyDeviceNodeParam hidden;
    // A temporary model built with a default parameter: the device flag is unset, so there are no
    // rows.
    EXPECT_EQ(Vistrel::CITransportThirdPartyDeviceMgrModel(hidden, &transport).rowCount(), 0);
    Vistrel::TransportThirdPartyDeviceNodeParam listed;
    listed.bDevice = true;
    Vistrel::CITransportThirdPartyDeviceMgrModel model(listed, &transport);
    Watch(&model);
    tessel::IAbstractDevice* device = model.FindDeviceByDeviceID(5);
    ASSERT_NE(device, nullptr);
    // The object fills the same record type as the maker devices do, so callers can treat the
    // families alike. The GUID stays empty because the record above has none.
    AbstractNorvDeviceStruct record;
    ASSERT_TRUE(device->ToStruct(record));
    EXPECT_EQ(record.strDeviceName, "Foreign");
    EXPECT_EQ(record.eDeviceCategory, Device::TRANSPORT_THIRD_PARTY_DEVICE);
    EXPECT_TRUE(record.strDeviceGUID.empty());
    EXPECT_EQ(device->GetPluginID(), "transport-plugin");
    ASSERT_EQ(model.FindDeviceModels().size(), 1);
    EXPECT_EQ(model.FindDeviceModels()[0]->text(), "Foreign");

    // Device 5 is replaced by 6 behind the model's back. Its rows stay as they are until Refresh
    // compares them with the manager.
    transport.RemoveDevice(5);
    transport.AddDevice(6).strDeviceName = "Second";
    tessel::IAbstractDevice* duringRemoval = nullptr;
    // Looks the device up in the middle of the removal. Had no row been removed, the variable
    // would stay null and the comparison below would fail.
    QObject::connect(&model, &QAbstractItemModel::rowsAboutToBeRemoved, &model,
                     [&model, &duringRemoval] { duringRemoval = model.FindDeviceByDeviceID(5); });
    model.Refresh();
    // From here on the old pointer serves only as an address to compare; the object behind it has
    // gone with its row and must not be dereferenced.
    EXPECT_EQ(duringRemoval, device);
    EXPECT_EQ(model.FindDeviceByDeviceID(5), nullptr);
    EXPECT_NE(model.FindDeviceByDeviceID(6), nullptr);
}

// A transport device's channels are its child rows, which the import page's other makers' tab imports: each
// with its name, node type 56, device ID and channel ID; the listing's copies go back to the manager at once.
TEST(ListedDeviceModelTest, TransportDevicesListTheirChannelsAsChildRows)
{
    CFakeTransportThirdPartyDeviceManager transport("transport-plugin");
    transport.AddDevice(5).strDeviceName = "Foreign";
    transport.AddDevice(6).strDeviceName = "Empty";
    transport.AddChannel(5, 51, 1)->stRecord.strChannelName = "Gate";
    transport.AddChannel(5, 52, 2)->stRecord.strChannelName = "Yard";
    Vistrel::CITransportThirdPartyDeviceMgrModel model(&transport);
    Watch(&model);
    ASSERT_EQ(model.rowCount(), 2);
    const QModelIndex device = model.index(0, 0);
    EXPECT_EQ(Column(model, Qt::DisplayRole, device), (QStringList{"Gate", "Yard"}));
    for (int row = 0; row < 2; ++row)
    {
        const QModelIndex channel = model.index(row, 0, device);
        EXPECT_EQ(channel.data(kNodeType).toUInt(), 56u);
        EXPECT_EQ(channel.data(706).toUInt(), 5u);
        // The IDs were given in row order, so row 0 expects 51 and row 1 expects 52.
        EXPECT_EQ(channel.data(716).toUInt(), 51u + row);
    }
    // A device without channels keeps its own row and has no children.
    EXPECT_EQ(model.rowCount(model.index(1, 0)), 0);
    EXPECT_EQ(transport.Outstanding(), 0u);

    // A channel added shows after a refresh; a refused listing leaves the device without channel rows.
    transport.AddChannel(6, 61, 1)->stRecord.strChannelName = "Porch";
    model.Refresh();
    EXPECT_EQ(Column(model, Qt::DisplayRole, model.index(1, 0)), QStringList{"Porch"});
    // Makes the fake refuse the channel listing, so the next refresh has to drop the channel rows
    // it had, Gate and Yard under the first device, and still keep both devices.
    transport.Fail("CreateChannelCopys");
    model.Refresh();
    EXPECT_EQ(model.rowCount(model.index(0, 0)), 0);
    EXPECT_EQ(model.rowCount(), 2);
    EXPECT_EQ(transport.Outstanding(), 0u);
}

TEST(ListedDeviceModelTest, CloudDevicesAreGroupedByTheirAccounts)
{
    CFakeQueltManager quelt("quelt-plugin");
    // The accounts are interleaved, 20, 10, 20, so grouping by account gives a different order
    // from the device list.
    const struct
    {
        unsigned int id;
        int account;
        const char* name;
    } devices[] = {{1, 20, "Porch"}, {2, 10, "Garage"}, {3, 20, "Yard"}};
    for (const auto& device : devices)
    {
        AbstractQueltStruct& record = quelt.AddDevice(device.id, "SN" + std::to_string(device.id));
        record.strDeviceName = device.name;
        record.iQueltAccountID = device.account;
        record.strAccountName = "account " + std::to_string(device.account);
    }
    // A channel exists, so the missing child rows below are due to the parameter and not to an
    // empty device.
    quelt.AddChannel(1, 11, 1);
    Vistrel::QueltAccountParam param;
    param.bDevice = true;
    Vistrel::CIQueltAccountMgrModel model(param, &quelt);
    Watch(&model);
    EXPECT_EQ(Column(model, Qt::DisplayRole), (QStringList{"Porch", "Garage", "Yard"}));
    EXPECT_EQ(model.rowCount(model.index(0, 0)), 0) << "no channels without the channel flag";
    const std::vector<Vistrel::CIQueltAccountModel*> accounts = model.GetAllIQueltAccountModels();
    // Three devices share two accounts. Account 20 comes first because its device is the first
    // listed, so the order is not by number.
    ASSERT_EQ(accounts.size(), 2u);
    EXPECT_EQ(accounts[0]->GetAccountID(), 20);
    EXPECT_EQ(accounts[0]->GetAccountName(), "account 20");
    QStringList names;
    for (const Vistrel::CIQueltAccountModel* account : accounts)
    {
        for (QStandardItem* item : account->FindDeviceModels())
        {
            AbstractNorvDeviceStruct record;
            // Each account turns a device's row item into the object behind it, and the record's
            // name shows that the item and the object belong together.
            ASSERT_TRUE(account->GetDevice(item)->ToStruct(record));
            names << QString::fromStdString(record.strDeviceName);
        }
    }
    // Account 20 gives Porch and Yard, then account 10 gives Garage, while the rows themselves
    // stay in the manager's order.
    EXPECT_EQ(names, (QStringList{"Porch", "Yard", "Garage"}));
    // A null item is answered with null.
    EXPECT_EQ(accounts[0]->GetDevice(nullptr), nullptr);
    Vistrel::QueltAccountParam withChannels = param;
    withChannels.bChannel = true;
    // Same manager, same devices; the channel flag alone adds the child row.
    Vistrel::CIQueltAccountMgrModel channels(withChannels, &quelt);
    EXPECT_EQ(channels.rowCount(channels.index(0, 0)), 1);
}
// A cloud device's channel model follows the device row's children, hands out watched channel copies and gives
// them back to the manager when the device goes.
TEST(ListedDeviceModelTest, ACloudDevicesChannelModelFollowsItsRowsAndFillsTheCapturePath)
{
    constexpr int kChannelID = 716;
    constexpr int kCapturePath = 720;
    CFakeQueltManager quelt("quelt-plugin");
    quelt.AddDevice(9, "SN9").strDeviceName = "Cloud";
    // Kept so that the test can later report a picture through this channel.
    auto porch = quelt.AddChannel(9, 90, 1);
    {
        Vistrel::CIQueltAccountMgrModel model(&quelt);
        Watch(&model);
        // A device the manager does not know has no model.
        EXPECT_EQ(model.GetQueltDeviceModel(8), nullptr);
        Vistrel::CIQueltDeviceModel* device = model.GetQueltDeviceModel(9);
        ASSERT_NE(device, nullptr);
        Vistrel::CIQueltChannelModel* channels = device->GetQueltChannelModel();
        ASSERT_NE(channels, nullptr);
        // The channel model is made once per device and handed out again, so a view can hold on to
        // it while the device is listed.
        EXPECT_EQ(device->GetQueltChannelModel(), channels);
        Watch(channels);
        EXPECT_EQ(Column(*channels, kChannelID), QStringList{"90"});

        quelt.AddChannel(9, 91, 2);
        model.Refresh();
        // The pointer taken before the refresh shows the new channel, so the model is updated in
        // place and not replaced.
        EXPECT_EQ(Column(*channels, kChannelID), (QStringList{"90", "91"}));
        EXPECT_EQ(channels->GetChannel(92), nullptr) << "a channel the device does not list";
        tessel::IAbstractChannel* channel = device->GetQueltChannel(90);
        ASSERT_NE(channel, nullptr);
        // The device and its channel model give out the same object for a channel, so there are
        // not two watched copies of it.
        EXPECT_EQ(channels->GetChannel(90), channel);
        EXPECT_EQ(channel->GetChannelID(), 90);

        // Writes reach the device's own rows.
        const QModelIndex cloud = model.FindDeviceIndexByDeviceID(9);
        // Writes to row 1 of the channel model. A variant that holds a QString is valid whatever
        // its text, so validity shows which row was written: row 1 of the device has a value now
        // and row 0 still has none.
        ASSERT_TRUE(channels->setData(channels->index(1), QString(), kCapturePath));
        EXPECT_TRUE(model.index(1, 0, cloud).data(kCapturePath).isValid());
        EXPECT_FALSE(model.index(0, 0, cloud).data(kCapturePath).isValid());
        // A picture reported on the channel's thread reaches role 720 on this one.
        porch->strCapturePath = "/pictures/porch.jpg";
        // Joining ends the reporting thread, not the delivery: the path arrives on this thread
        // later, which is why the next line waits.
        std::thread([porch] { porch->Report(4); }).join();
        ASSERT_TRUE(WaitFor([&] { return channels->index(0).data(kCapturePath).isValid(); }));
        EXPECT_EQ(model.index(0, 0, cloud).data(kCapturePath).toString(), "/pictures/porch.jpg");

        quelt.RemoveDevice(9);
        // This refresh removes the device's row. The device, channel model and channel pointers
        // taken above must not be used after it.
        model.Refresh();
        EXPECT_EQ(model.GetQueltDeviceModel(9), nullptr);
        // Checked while the model is still alive: the copies go back when the device leaves, not
        // just when the model is destroyed.
        EXPECT_EQ(quelt.Outstanding(), 0u);
    }
    EXPECT_EQ(quelt.Outstanding(), 0u);
    EXPECT_EQ(quelt.ForeignReleases(), 0u);
}
} // namespace tessel::test
