/*
 * Runs the group manager's device and account imports against fake plug-in managers and checks
 * what each run leaves behind. A test loads a fake with elements, calls the import, then compares
 * the posted record with the group tree, the database rows and the copies the fake still has out.
 * Records arrive as queued notifications, so the queue is drained before one is read, by
 * OnlyImport or by hand. The call's result, the record's kind and its error are checked apart,
 * because they vary apart: a call can return true with a failed kind, and a DEVICE_IMPORTED record
 * can carry an error code.
 */
#include "tests/logical/Imports/ImportTest.h"

#include "logical/CustomConfig.h"

#include <Tamber/Error.h>
#include <Tamber/Singleton.h>

#include <gtest/gtest.h>

namespace tessel::test
{
namespace
{
using Kind = IGroupManagerObserver;

// Fills the places of limits that a test leaves alone; the cast turns -1 into the largest size_t.
constexpr size_t kKeep = static_cast<size_t>(-1);

// The limits go into the configuration singleton, not into the fixture, so call this before the
// import that is meant to run into them.
void LimitCameras(size_t ofTree, size_t ofGroup)
{
    Tamber::CSingleton<CCustomConfig>::Instance()->Init(kKeep, ofTree, ofGroup, kKeep, kKeep, kKeep, nullptr);
}

// The tree then holds 4 cameras and 4 alarm inputs at most.
void LimitTreeTo4()
{
    LimitCameras(4, kKeep);
}
} // namespace

TEST_F(CImportTest, DeviceLandsInANewGroupNamedAfterItWithEveryKind)
{
    // Made first so that Hall comes second: this accounts for sequence 1 and for two GROUP_CREATED
    // kinds ahead of the import's own record.
    NewGroup("Other");
    AddAll();

    ASSERT_TRUE(ImportHall());

    const IGroupManagerObserver::Param record = OnlyImport();
    EXPECT_EQ(m_imports.Kinds(), (std::vector<int>{Kind::GROUP_CREATED, Kind::GROUP_CREATED, Kind::DEVICE_IMPORTED}));
    EXPECT_EQ(record.strDeviceGUID, "dev-guid");
    EXPECT_EQ(record.strPluginID, kNorvPlugin);
    EXPECT_EQ(record.strCreatedGroupName, "Hall");
    GroupRef hall = Manager()->FindGroupByName("Hall");
    ASSERT_TRUE(hall);
    EXPECT_EQ(hall->GetSequence(), 1u);
    // The record lists the cameras in the same order as the group holds them, since whole vectors
    // are compared.
    EXPECT_EQ(record.vecCameraIDs, CameraIDs(hall));
    EXPECT_EQ(record.vecAlarmInputIDs.size(), 2u);
    EXPECT_EQ(record.vecRegionIDs.size(), 1u);
    EXPECT_EQ(record.vecDoorIDs.size(), 1u);
    EXPECT_EQ(record.vecChannelControllerIDs.size(), 1u);
    EXPECT_EQ(record.vecAlarmOutputIDs.size(), 1u);
    EXPECT_TRUE(record.vecFailedChannels.empty());
    EXPECT_EQ(Manager()->FindCameraByID(record.vecCameraIDs[0])->GetCameraName(), "Cam1_Hall");
    EXPECT_EQ(RowCount("Camera"), 2);
    EXPECT_EQ(RowCount("AlarmInputNode"), 2);
    // Only the sum is checked: one region, one door, one controller and one alarm output make 4.
    EXPECT_EQ(RowCount("RegionNode") + RowCount("DoorNode") + RowCount("ChannelControllerNode") +
                  RowCount("AlarmOutputNode"),
              4);
    // The copies bound to the eight nodes stay out; no other.
    EXPECT_EQ(m_norv.Outstanding(), 8u);
    // ImportHall passes false for the listing flag by default, and that flag decides which of the
    // two calls fetches the channels.
    EXPECT_EQ(m_norv.CountOf("CreateChannelCopys"), 1u);
    EXPECT_EQ(m_norv.CountOf("CreateChannelCopysForListing"), 0u);
}

TEST_F(CImportTest, ReImportAddsOnlyWhatIsNew)
{
    AddAll();
    ASSERT_TRUE(ImportHall());
    DrainNotifications();
    // The one element that the group does not hold yet; everything else on the device was imported
    // by the first run.
    AddChannel("chan-3", 3);

    ASSERT_TRUE(ImportHall(true));

    DrainNotifications();
    // Two import records exist by now, one for each run, so OnlyImport would fail here and the
    // last one is taken instead.
    const IGroupManagerObserver::Param record = m_imports.Imports().back();
    EXPECT_EQ(record.iType, Kind::DEVICE_IMPORTED);
    EXPECT_EQ(record.strCreatedGroupName, "");
    EXPECT_EQ(record.vecCameraIDs.size(), 1u);
    // Elements that are already in the group count neither as new nor as failed; the record is
    // silent about them.
    EXPECT_TRUE(record.vecAlarmInputIDs.empty() && record.vecDoorIDs.empty() && record.vecAlarmOutputIDs.empty());
    EXPECT_TRUE(record.vecFailedChannels.empty() && record.vecFailedAlarmInputs.empty());
    // Hall exists from the first run, so the second one fills it and makes no group of its own.
    EXPECT_EQ(Manager()->GetCurrentGroupCount(), 1u);
    EXPECT_EQ(RowCount("Camera"), 3);
    // Eight copies from the first run and one for chan-3. The copies fetched again for known
    // elements have been handed back, or the count would be higher.
    EXPECT_EQ(m_norv.Outstanding(), 9u);
    EXPECT_EQ(m_norv.CountOf("CreateChannelCopysForListing"), 1u);
}

// An empty device is a success and not an error: the call returns true and the kind is
// DEVICE_IMPORTED, but no group is made for it.
TEST_F(CImportTest, DeviceWithoutElementsMakesNoGroup)
{
    ASSERT_TRUE(ImportHall());

    const IGroupManagerObserver::Param record = OnlyImport();
    EXPECT_EQ(record.iType, Kind::DEVICE_IMPORTED);
    EXPECT_TRUE(record.vecCameraIDs.empty());
    EXPECT_EQ(Manager()->GetCurrentGroupCount(), 0u);
}

// The group's name does not depend on a camera being there; a single alarm input is enough to
// supply it.
TEST_F(CImportTest, AlarmInputsAloneNameTheGroup)
{
    AddAlarmInputs(1);

    ASSERT_TRUE(ImportHall());

    EXPECT_EQ(OnlyImport().strCreatedGroupName, "Hall");
    ASSERT_TRUE(Manager()->FindGroupByName("Hall"));
}

TEST_F(CImportTest, CameraLimitFailsTheImportKindButNotTheCall)
{
    LimitTreeTo4();
    // One camera of another device elsewhere in the tree counts too.
    m_norv.AddChannel("dev2-guid", "chan-x", 1);
    // This camera takes one of the tree's four places, so three are left for six channels: chan-1
    // to chan-3 go in, chan-4 to chan-6 are listed as failed.
    ASSERT_TRUE(Create(NewGroup("Other"), "chan-x"));
    AddChannels(6);

    // Reaching the limit does not make the call return false; the failure shows only in the
    // record.
    ASSERT_TRUE(ImportHall());

    const IGroupManagerObserver::Param record = OnlyImport();
    EXPECT_EQ(record.iType, Kind::DEVICE_IMPORT_FAILED);
    EXPECT_EQ(record.stError, (Tamber::Error::_ErrorCode{0, 201}));
    EXPECT_EQ(record.vecCameraIDs.size(), 3u);
    ASSERT_EQ(record.vecFailedChannels.size(), 3u);
    // The elements are tried in channel order, so the first refused one is the first past the
    // limit.
    EXPECT_EQ(record.vecFailedChannels[0].strChannelGUID, "chan-4");
    // Three imported cameras and the one in Other keep their copies; those of the three refused
    // channels are back.
    EXPECT_EQ(m_norv.Outstanding(), 4u);
}

// A container's refusal other than "already in the group" lists the element and hands its copy back; the
// maker-device import takes the failure kind and the whole error, the transport import only the code.
TEST_F(CImportTest, ARefusedElementIsListedWithTheErrorTheImportRecords)
{
    LimitCameras(kKeep, 2); // two cameras to a group, the tree's limit untouched
    AddChannels(3);
    // True although chan-3 is refused: a refusal is reported through the record and leaves the two
    // cameras in place.
    ASSERT_TRUE(ImportHall());
    IGroupManagerObserver::Param record = OnlyImport();
    EXPECT_EQ(record.iType, Kind::DEVICE_IMPORT_FAILED);
    EXPECT_EQ(record.stError, (Tamber::Error::_ErrorCode{0, 212}));
    EXPECT_EQ(record.vecCameraIDs.size(), 2u);
    ASSERT_EQ(record.vecFailedChannels.size(), 1u);
    EXPECT_EQ(record.vecFailedChannels[0].strChannelGUID, "chan-3");
    EXPECT_EQ(m_norv.Outstanding(), 2u);

    for (int channelId : {31, 32, 33})
    {
        // The third argument runs from 1 to 3 for the channel IDs 31 to 33. The device name set
        // here is the one the import gives to the group.
        m_transport.AddChannel(9, channelId, channelId - 30)->stRecord.strDeviceName = "Dock";
    }
    ASSERT_TRUE(Manager()->ImportDevice2Group(9, "", kTransportPlugin, Device::ENCODE_DEVICE, false));
    DrainNotifications();
    record = m_imports.Imports().back();
    // The same refusal as above, yet the kind stays DEVICE_IMPORTED, so a reader of transport
    // records must look at the error code too.
    EXPECT_EQ(record.iType, Kind::DEVICE_IMPORTED);
    EXPECT_EQ(record.stError.code, 212);
    EXPECT_EQ(record.stError.module, 0);
    // The limit counts for each group by itself: Hall is already full with two cameras, and these
    // two still find room in another group.
    EXPECT_EQ(record.vecCameraIDs.size(), 2u);
    EXPECT_EQ(record.vecFailedChannels.size(), 1u);
    EXPECT_EQ(m_transport.Outstanding(), 2u);
}

// A group the table would not store is not made: the import stops with the creation's error and hands
// every copy back instead of filling a group that the next start would not show.
TEST_F(CImportTest, AGroupTheTableRefusesStopsTheImport)
{
    AddAll();
    // The trigger aborts each insert into Grouping inside SQLite, so the manager meets a real
    // database error while storing the group.
    Execute("CREATE TRIGGER RefuseGroup BEFORE INSERT ON Grouping BEGIN SELECT RAISE(ABORT, 'refused'); END");

    EXPECT_FALSE(ImportHall());

    const IGroupManagerObserver::Param record = OnlyImport();
    EXPECT_EQ(record.iType, Kind::DEVICE_IMPORT_FAILED);
    EXPECT_EQ(record.stError, (Tamber::Error::_ErrorCode{0, 1}));
    EXPECT_TRUE(record.vecCameraIDs.empty());
    EXPECT_EQ(Manager()->GetCurrentGroupCount(), 0u);
    EXPECT_EQ(RowCount("Camera"), 0);
    // The channel copies were fetched before the group was to be made, so they are the ones that
    // must have gone back.
    EXPECT_EQ(m_norv.Outstanding(), 0u);
    // Alarm inputs are asked for only after the group exists, and the import ended before that.
    EXPECT_EQ(m_norv.CountOf("CreateAlarmInputCopys"), 0u);
    // Takes the trigger away so that groups can be stored again.
    Execute("DROP TRIGGER RefuseGroup");
}

TEST_F(CImportTest, AlarmInputLimitKeepsTheKind)
{
    // The same number caps alarm inputs and cameras, but each sort is counted by itself.
    LimitTreeTo4();
    AddAlarmInputs(6);

    ASSERT_TRUE(ImportHall());

    const IGroupManagerObserver::Param record = OnlyImport();
    // Unlike the camera limit, which turns the kind into DEVICE_IMPORT_FAILED, this one leaves
    // only its code in the error. Of six inputs four go in and two are listed as failed.
    EXPECT_EQ(record.iType, Kind::DEVICE_IMPORTED);
    EXPECT_EQ(record.stError, (Tamber::Error::_ErrorCode{0, 202}));
    EXPECT_EQ(record.vecAlarmInputIDs.size(), 4u);
    EXPECT_EQ(record.vecFailedAlarmInputs.size(), 2u);
    EXPECT_EQ(m_norv.Outstanding(), 4u);
}

TEST_F(CImportTest, FailingListStopsTheImportAndKeepsEarlierNodes)
{
    AddAll();
    // Doors come after cameras in the import and before controllers, so this failure strikes in
    // the middle of the run.
    m_norv.Fail("CreateDoorCopys");

    EXPECT_FALSE(ImportHall());

    const IGroupManagerObserver::Param record = OnlyImport();
    EXPECT_EQ(record.iType, Kind::DEVICE_IMPORT_FAILED);
    // The record lists no nodes although some were created: a failed list drops the IDs gathered
    // so far, but nothing is rolled back, as the two Camera rows below show.
    EXPECT_TRUE(record.vecCameraIDs.empty() && record.vecAlarmInputIDs.empty() && record.vecRegionIDs.empty());
    EXPECT_EQ(RowCount("Camera"), 2);
    EXPECT_EQ(RowCount("DoorNode"), 0);
    // The import ends at the failing list and does not go on to the next kind.
    EXPECT_EQ(m_norv.CountOf("CreateControllerCopys"), 0u);
}

TEST_F(CImportTest, NoManagerForThePluginGives103)
{
    // No device manager is registered for this plug-in name, so the import fails before it can
    // fetch an element.
    EXPECT_FALSE(Manager()->ImportDevice2Group(7, "g", "nobody", Device::ENCODE_DEVICE, false));

    const IGroupManagerObserver::Param record = OnlyImport();
    EXPECT_EQ(record.iType, Kind::DEVICE_IMPORT_FAILED);
    // The record repeats the caller's ID, GUID and plug-in name, so an observer can tell which
    // request failed.
    EXPECT_EQ(record.iDeviceID, 7);
    EXPECT_EQ(record.strDeviceGUID, "g");
    EXPECT_EQ(record.strPluginID, "nobody");
    EXPECT_EQ(record.stError, (Tamber::Error::_ErrorCode{0, 103}));
}

TEST_F(CImportTest, TransportDevicesUseThirdPartyGroupsOnly)
{
    for (int channelId : {31, 32})
    {
        m_transport.AddChannel(9, channelId, channelId - 30)->stRecord.strDeviceName = "Dock";
    }
    // An ordinary group that bears the name the import needs. The import neither fills it nor
    // makes a second group of that name; it fails with 210.
    NewGroup("Dock");

    EXPECT_FALSE(Manager()->ImportDevice2Group(9, "", kTransportPlugin, Device::ENCODE_DEVICE, false));
    IGroupManagerObserver::Param record = OnlyImport();
    EXPECT_EQ(record.iType, Kind::DEVICE_IMPORT_FAILED);
    EXPECT_EQ(record.stError, (Tamber::Error::_ErrorCode{0, 210}));
    // The channel copies fetched before the name clash have all gone back.
    EXPECT_EQ(m_transport.Outstanding(), 0u);

    // With the ordinary group gone the name is free, and the same call now succeeds.
    ASSERT_TRUE(Manager()->DeleteGroup(Manager()->FindGroupByName("Dock")->GetID()));
    ASSERT_TRUE(Manager()->ImportDevice2Group(9, "", kTransportPlugin, Device::ENCODE_DEVICE, false));
    DrainNotifications();
    record = m_imports.Imports().back();
    EXPECT_EQ(record.iType, Kind::DEVICE_IMPORTED);
    EXPECT_EQ(record.iDeviceID, 9);
    EXPECT_EQ(record.vecCameraIDs.size(), 2u);
    // The lookup asks for third-party groups only, which proves that the import marked the new
    // group as one.
    GroupRef dock = Manager()->FindGroupByNameAndIsThirdParty("Dock", true);
    ASSERT_TRUE(dock);
    EXPECT_EQ(CameraIDs(dock), record.vecCameraIDs);
}

TEST_F(CImportTest, AlarmPanelReportsItsIDInTheGUIDField)
{
    m_calvor.AddDevice(42);
    for (unsigned int zone : {1u, 2u})
    {
        // Both zones carry the device name that becomes the group's name.
        m_calvor.AddZone(42, zone)->stRecord.strDeviceName = "Panel";
    }

    ASSERT_TRUE(Manager()->ImportDevice2Group(42, "", kCalvorPlugin, Device::ENCODE_DEVICE, false));

    const IGroupManagerObserver::Param record = OnlyImport();
    EXPECT_EQ(record.iType, Kind::DEVICE_IMPORTED);
    // The panel's numeric ID travels as text in the GUID field, and iDeviceID stays -1. An
    // observer that looks for 42 in iDeviceID will not find it.
    EXPECT_EQ(record.strDeviceGUID, "42");
    EXPECT_EQ(record.iDeviceID, -1);
    EXPECT_EQ(record.strCreatedGroupName, "Panel");
    EXPECT_EQ(record.vecRegionIDs.size(), 2u);
    EXPECT_EQ(RowCount("RegionNode"), 2);
}

TEST_F(CImportTest, CloudDeviceImportCreatesCloudCameras)
{
    m_quelt.AddDevice(70, "SN70").strDeviceName = "Roof";
    m_quelt.AddChannel(70, 700, 1);

    ASSERT_TRUE(Manager()->ImportDevice2Group(70, "", kQueltPlugin, Device::ENCODE_DEVICE, true));

    const IGroupManagerObserver::Param record = OnlyImport();
    EXPECT_EQ(record.iType, Kind::DEVICE_IMPORTED);
    // In contrast to the alarm panel, a cloud device keeps its number in iDeviceID.
    EXPECT_EQ(record.iDeviceID, 70);
    EXPECT_EQ(record.strCreatedGroupName, "Roof");
    EXPECT_EQ(record.vecCameraIDs.size(), 1u);
    // The listing flag was true, so the channels come through the listing call, as they do for the
    // maker's devices.
    EXPECT_EQ(m_quelt.CountOf("CreateChannelCopysForListing"), 1u);
}

TEST_F(CImportTest, CloudAccountRefusalsGive121)
{
    m_quelt.AddAccount(5, "Acme");
    struct Case
    {
        unsigned int uiAccount;
        const char* szPlugin;
    };
    // The first case has a known account with a foreign plug-in, the second the right plug-in with
    // an unknown account; both end in the same code.
    for (const Case& c : {Case{5, "other-plugin"}, Case{6, kQueltPlugin}})
    {
        SCOPED_TRACE(c.uiAccount);
        EXPECT_FALSE(Manager()->ImportQueltAccount2Group(c.uiAccount, c.szPlugin));
        DrainNotifications();
        // The second pass finds two records, so the newest is read and not the only one.
        const IGroupManagerObserver::Param record = m_imports.Imports().back();
        EXPECT_EQ(record.iType, Kind::QUELT_ACCOUNT_IMPORT_FAILED);
        // The record holds the account ID as a signed int, hence the cast.
        EXPECT_EQ(record.iQueltAccountID, static_cast<int>(c.uiAccount));
        EXPECT_EQ(record.stError, (Tamber::Error::_ErrorCode{0, 121}));
    }
    EXPECT_EQ(Manager()->GetCurrentGroupCount(), 0u);
}

TEST_F(CImportTest, CloudAccountImportsEveryDeviceIntoTheAccountGroup)
{
    m_quelt.AddAccount(5, "Acme");
    // The account's group is there before the import, which must fill it and not add another.
    NewGroup("Acme");
    for (unsigned int device : {70u, 71u})
    {
        m_quelt.AddDevice(device, "SN" + std::to_string(device)).strDeviceName = "D" + std::to_string(device);
        // Gives the channels the IDs 700 and 710, one for each device.
        m_quelt.AddChannel(device, device * 10, 1);
    }

    ASSERT_TRUE(Manager()->ImportQueltAccount2Group(5, kQueltPlugin));

    // Two devices, yet a single record: the account import reports once for all of them.
    const IGroupManagerObserver::Param record = OnlyImport();
    EXPECT_EQ(record.iType, Kind::QUELT_ACCOUNT_IMPORTED);
    // The name is reported although the group existed before.
    EXPECT_EQ(record.strCreatedGroupName, "Acme");
    EXPECT_EQ(record.vecCameraIDs, CameraIDs(Manager()->FindGroupByName("Acme")));
    EXPECT_EQ(record.vecCameraIDs.size(), 2u);
    // No groups D70 and D71 appear; the cameras of both devices share the account's group.
    EXPECT_EQ(Manager()->GetCurrentGroupCount(), 1u);
}
} // namespace tessel::test
