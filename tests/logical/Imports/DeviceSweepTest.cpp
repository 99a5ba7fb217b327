/*
 * Checks the calls that take a device or a server out of the group tree again. Tests fill Hall by
 * an import, sometimes add cameras of another device, make one sweep and look at what stays in
 * groups, tables and the fake's count of copies. A sweep finds nodes by what they answer about
 * their device, so it matters whether a node is bound at that moment.
 */
#include "tests/logical/Imports/ImportTest.h"
#include "tests/support/ScopeGuard.h"

#include "logical/Entity/Camera.h"

#include <gtest/gtest.h>

namespace tessel::test
{
TEST_F(CImportTest, SweepByGUIDRemovesEveryNodeOfTheDeviceFromEveryGroup)
{
    AddAll();
    ASSERT_TRUE(ImportHall());
    GroupRef hall = Manager()->FindGroupByName("Hall");
    GroupRef other = NewGroup("Other");
    // A channel added after the import and placed in a second group, so the sweep has to look
    // beyond the group the import made.
    AddChannel("chan-9", 9);
    ASSERT_TRUE(Create(other, "chan-9"));
    auto foreign = m_norv.AddChannel("dev2-guid", "chan-x", 1);
    CameraRef kept = Create(other, "chan-x");
    ASSERT_TRUE(kept);
    DrainNotifications();
    CGroupRecorder hallRecorder;
    ASSERT_TRUE(hall->RegisterObserver(&hallRecorder));
    // The guard is declared after the recorder and so runs before the recorder is destroyed, even
    // when an assertion leaves the test early.
    tessel::test::CScopeGuard unregisterHallRecorder([&] { hall->SyncUnregisterObserver(&hallRecorder); });

    Manager()->DeleteAllLogicalResourcesByDevice("dev-guid");

    DrainNotifications();
    // Both groups stay, although Hall is now empty; a sweep removes nodes, not groups.
    EXPECT_EQ(GroupIDs().size(), 2u);
    EXPECT_TRUE(CameraIDs(hall).empty());
    EXPECT_EQ(CameraIDs(other), (std::vector<unsigned int>{kept->GetID()}));
    EXPECT_EQ(RowCount("Camera"), 1);
    EXPECT_EQ(NodeRows(), 0);
    // One entry for each node taken from Hall: two cameras, two alarm inputs and one each of the
    // four other kinds.
    EXPECT_EQ(hallRecorder.Entries().size(), 8u);
    // Only the kept camera still holds a copy.
    EXPECT_EQ(m_norv.Outstanding(), 1u);
}

TEST_F(CImportTest, SweepByDeviceIDRemovesCamerasOnly)
{
    AddAll();
    ASSERT_TRUE(ImportHall());
    auto foreign = m_norv.AddChannel("dev2-guid", "chan-x", 1);
    GroupRef hall = Manager()->FindGroupByName("Hall");
    CameraRef kept = Create(hall, "chan-x");
    ASSERT_TRUE(kept);
    // Held so that the category passed to the sweep is the one a camera of the device really
    // answers.
    const CameraRef first = Manager()->FindCameraByID(CameraIDs(hall).front());

    Manager()->DeleteAllLogicalResourcesByDevice(first->GetDeviceCategoty(), kDeviceID);

    DrainNotifications();
    EXPECT_EQ(CameraIDs(hall), (std::vector<unsigned int>{kept->GetID()}));
    // Two alarm inputs, a region, a door, a controller and an alarm output: this overload leaves
    // them alone, though they belong to the same device.
    EXPECT_EQ(NodeRows(), 6);
    // Nine copies were out, eight from the import and one for chan-x; the two removed cameras gave
    // theirs back.
    EXPECT_EQ(m_norv.Outstanding(), 7u);
}

TEST_F(CImportTest, RemoveSMSIDClearsOnlyThatServer)
{
    AddChannels(3);
    ASSERT_TRUE(ImportHall());
    const std::vector<unsigned int> ids = CameraIDs(Manager()->FindGroupByName("Hall"));
    ASSERT_TRUE(Manager()->FindCameraByID(ids[0])->SetSMSID(3));
    ASSERT_TRUE(Manager()->FindCameraByID(ids[1])->SetSMSID(5));

    Manager()->RemoveSMSID(3);

    // A cleared server ID reads as 0xFFFFFFFF, the same as for the third camera, which was never
    // given one.
    EXPECT_EQ(Manager()->FindCameraByID(ids[0])->GetSMSID(), 0xFFFFFFFFu);
    EXPECT_EQ(Manager()->FindCameraByID(ids[1])->GetSMSID(), 5u);
    EXPECT_EQ(Manager()->FindCameraByID(ids[2])->GetSMSID(), 0xFFFFFFFFu);
}

TEST_F(CImportTest, UnboundNodesAnswerNoDevice)
{
    AddAll();
    ASSERT_TRUE(ImportHall());
    // After a restart the nodes wait unbound for the plug-in host.
    Restart();
    EXPECT_EQ(m_norv.Outstanding(), 0u);

    // Neither the GUID nor the device ID reaches a node that has no device bound, so both calls
    // leave all rows in place.
    Manager()->DeleteAllLogicalResourcesByDevice("dev-guid");
    Manager()->DeleteAllLogicalResourcesByDevice(Device::ENCODE_DEVICE, kDeviceID);
    EXPECT_EQ(RowCount("Camera"), 2);
    EXPECT_EQ(NodeRows(), 6);

    // These are the values an unbound camera answers, so they match every camera here. The
    // overload handles cameras only, and the six other nodes stay.
    Manager()->DeleteAllLogicalResourcesByDevice(static_cast<Device::DeviceCategory>(-1), 0xFFFFFFFF);
    EXPECT_EQ(RowCount("Camera"), 0);
    EXPECT_EQ(NodeRows(), 6);
    Manager()->DeleteAllLogicalResourcesByDevice("");
    EXPECT_EQ(NodeRows(), 0);
    EXPECT_EQ(GroupIDs().size(), 1u);
}

TEST_F(CImportTest, RemoveStorageServerIDClearsOnlyThatServer)
{
    AddChannels(2);
    ASSERT_TRUE(ImportHall());
    const std::vector<unsigned int> ids = CameraIDs(Manager()->FindGroupByName("Hall"));
    ASSERT_TRUE(Manager()->FindCameraByID(ids[0])->SetStorageServerGUID("ss-1"));
    ASSERT_TRUE(Manager()->FindCameraByID(ids[1])->SetStorageServerGUID("ss-2"));

    // Only a camera whose GUID equals the argument is cleared; the other keeps ss-2.
    Manager()->RemoveStorageServerID("ss-1");

    EXPECT_EQ(Manager()->FindCameraByID(ids[0])->GetStorageServerGUID(), "");
    EXPECT_EQ(Manager()->FindCameraByID(ids[1])->GetStorageServerGUID(), "ss-2");
}
} // namespace tessel::test
