/*
 * Takes camera groups through creation, moves, detaching, deletion and reloading, and compares the
 * order in memory with the Camera table, the last error code and the posted notifications.
 * Notifications arrive on another thread, so they are drained before a recorder is read. Restart
 * builds the tree again from the table, which is how stored positions and camera kinds are
 * checked. A channel copy has one owner at a time: the camera that takes it keeps it until it is
 * invalidated or removed, and a refused copy has to go back through the registry.
 */
#include "logical/CustomConfig.h"
#include "logical/Entity/DatabaseSession/CameraSession.h"
#include "logical/Entity/QueltCamera.h"
#include "logical/InterfaceSet.h"
#include "tests/logical/Groups/GroupTreeTest.h"
#include "tests/support/ScopeGuard.h"
#include "tests/support/Wait.h"

#include <Tamber/Error.h>
#include <Tamber/MessageLoop.h>
#include <Tamber/Singleton.h>

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <cstring>

namespace
{
using tessel::test::kEnd;
using Sequences = std::vector<std::uint64_t>;
using IDs = std::vector<unsigned int>;
using Lines = std::vector<std::string>;

// The largest size_t, passed to Init for the limits that a test does not set itself.
constexpr size_t kKeep = static_cast<size_t>(-1);

int LastCode()
{
    return Tamber::Error::GetLastError().code;
}

tessel::CInterfaceSet* Registry()
{
    return Tamber::CSingleton<tessel::CInterfaceSet>::Instance();
}

// The flags are atomic because the destructor writes them on the notification thread while the
// test thread polls. The object must outlive the camera, which holds only a reference to it.
struct Destruction
{
    std::atomic<bool> bDestroyed{false};
    std::atomic<bool> bOnNotifyThread{false};
};

// A bound camera that tells when and where it is destroyed.
class CProbeCamera : public tessel::CCamera
{
public:
    CProbeCamera(unsigned int id, tessel::IAbstractChannel* channel, Destruction& destruction)
        : CCamera(id, "Probe", nullptr, channel, 0), m_destruction(destruction)
    {
    }

protected:
    ~CProbeCamera() override
    {
        // The thread is recorded first. A test that has seen bDestroyed set can then read a
        // settled bOnNotifyThread, and the destructor no longer touches the test's object, which
        // may go out of scope.
        m_destruction.bOnNotifyThread =
            Tamber::CSingleton<Tamber::CMessageLoopForNotify>::Instance()->IsCurrentThread();
        m_destruction.bDestroyed = true;
    }

private:
    Destruction& m_destruction;
};

// Builds a stored camera by hand. The kind goes to iIsSubsystem: rows of kind 0 and 1 load, 2
// loads as a cloud camera, and 3 is unknown and skipped. Row(5, ...) gets channel ID 5 and GUID
// ch5.
tessel::CameraInfo Row(unsigned int id, unsigned int groupId, int sequence, int kind)
{
    tessel::CameraInfo row;
    row.uiID = id;
    row.uiGroupID = groupId;
    // A sequence of -1 wraps to 0xFFFFFFFF here, yet such a row is still sorted before position 0
    // when it is loaded.
    row.uiSequence = static_cast<unsigned int>(sequence);
    row.iIsSubsystem = kind;
    row.iChannelID = static_cast<int>(id);
    std::strcpy(row.szName, "Stored");
    std::strcpy(row.szPID, "norv-plugin");
    std::snprintf(row.szChannelGUID, sizeof(row.szChannelGUID), "ch%u", id);
    return row;
}

class CameraGroupTest : public tessel::test::CGroupTreeTest
{
protected:
    void SetUp() override
    {
        CGroupTreeTest::SetUp();
        for (int number = 1; number <= 6; ++number)
        {
            AddChannel("ch" + std::to_string(number), number);
        }
    }
};

TEST_F(CameraGroupTest, PositionsRenumberOnEveryChangeAndReachTheTableAtShutDown)
{
    GroupRef group = NewGroup("A");
    tessel::test::CGroupRecorder recorder;
    ASSERT_TRUE(group->RegisterObserver(&recorder));
    // Declared after the recorder, so it runs first when an ASSERT leaves the test early, and the
    // group does not keep a pointer to a destroyed recorder.
    tessel::test::CScopeGuard unregisterRecorder([&] { group->SyncUnregisterObserver(&recorder); });
    for (const char* guid : {"ch1", "ch2", "ch3"})
    {
        ASSERT_TRUE(Create(group, guid));
    }
    ASSERT_TRUE(Create(group, "ch4", 0)); // first; the others move back
    EXPECT_EQ(CameraIDs(group), (IDs{4, 1, 2, 3}));
    // Four cameras are present, so this one lands at index 4, and that index, not 10, is what gets
    // posted.
    ASSERT_TRUE(Create(group, "ch5", 10)); // past the end: appended
    EXPECT_EQ(CameraSequences(group), (Sequences{0, 1, 2, 3, 4}));
    EXPECT_EQ(Column("Camera", 4, "Name"), "Cam4_Hall");
    EXPECT_EQ(Column("Camera", 4, "GroupID"), std::to_string(group->GetID()));
    EXPECT_EQ(Column("Camera", 4, "Sequence"), "-1"); // until the orders are saved

    ASSERT_TRUE(group->DeleteCamera(1));         // 4 2 3 5
    ASSERT_TRUE(group->ChangeCameraOrder(3, 2)); // where it is: nothing posted
    // The target index counts after the camera is taken out: 4 2 3 5 becomes 2 3 5, and putting 4
    // at index 2 gives 2 3 4 5.
    ASSERT_TRUE(group->ChangeCameraOrder(4, 2)); // 2 3 4 5
    CameraRef three = group->DetachCamera(3);    // 2 4 5
    ASSERT_TRUE(three);
    ASSERT_TRUE(group->AttachCamera(three, 0));  // 3 2 4 5
    CameraRef two = group->DetachCamera(2);      // 3 4 5
    ASSERT_TRUE(group->AttachCamera(two, kEnd)); // 3 4 5 2
    EXPECT_EQ(CameraIDs(group), (IDs{3, 4, 5, 2}));
    EXPECT_EQ(CameraSequences(group), (Sequences{0, 1, 2, 3}));

    DrainNotifications();
    // Each line reads type:camera@position, with 1 for added, 2 for removed and 3 for moved.
    // Detaching is posted as a removal and attaching as an addition. A removal has no position and
    // shows -1; so does the last attachment, which posts kEnd as it was given rather than the
    // index 3 it got.
    EXPECT_EQ(recorder.Lines(), (Lines{"1:1@0", "1:2@1", "1:3@2", "1:4@0", "1:5@4", "2:1@-1", "3:4@2", "2:3@-1",
                                       "1:3@0", "2:2@-1", "1:2@-1"}));
    for (const auto& entry : recorder.Entries())
    {
        EXPECT_TRUE(entry.bOnNotifyThread);
        EXPECT_EQ(entry.param.uiGroupID, group->GetID());
    }
    unregisterRecorder.Undo();

    Restart();
    GroupRef reloaded = Manager()->FindGroupByID(group->GetID());
    ASSERT_TRUE(reloaded);
    EXPECT_EQ(CameraIDs(reloaded), (IDs{3, 4, 5, 2}));
    EXPECT_EQ(CameraSequences(reloaded), (Sequences{0, 1, 2, 3}));
    EXPECT_EQ(m_norv.Outstanding(), 0u); // reloaded cameras wait to be bound
}

TEST_F(CameraGroupTest, TheGroupLimitIsCheckedBeforeTheTreeLimit)
{
    // The second argument caps the whole tree at 3 cameras and the third caps one group at 2.
    Tamber::CSingleton<tessel::CCustomConfig>::Instance()->Init(kKeep, 3, 2, kKeep, kKeep, kKeep, nullptr);
    GroupRef a = NewGroup("A");
    GroupRef b = NewGroup("B");
    ASSERT_TRUE(Create(a, "ch1"));
    ASSERT_TRUE(Create(a, "ch2"));
    EXPECT_FALSE(Create(a, "ch3"));
    EXPECT_EQ(LastCode(), 212); // the tree holds 2 of 3
    ASSERT_TRUE(Create(b, "ch3"));
    EXPECT_FALSE(Create(b, "ch4"));
    EXPECT_EQ(LastCode(), 201);
    EXPECT_FALSE(Create(a, "ch4")); // both full: the group answers
    EXPECT_EQ(LastCode(), 212);
    EXPECT_TRUE(Manager()->IsCameraMaxCount());
    EXPECT_EQ(Manager()->GetCurrentCameraCount(), 3u);
    EXPECT_EQ(RowCount("Camera"), 3);
}

TEST_F(CameraGroupTest, AChannelIsRefusedTwiceInOneGroupOnly)
{
    GroupRef a = NewGroup("A");
    GroupRef b = NewGroup("B");
    ASSERT_TRUE(Create(a, "ch1"));
    EXPECT_FALSE(Create(a, "ch1"));
    EXPECT_EQ(LastCode(), 204);
    EXPECT_TRUE(Create(b, "ch1"));

    // CreateCamera is overloaded on the channel type, so a bare nullptr would be ambiguous; the
    // casts choose the form under test.
    EXPECT_FALSE(a->CreateCamera(static_cast<tessel::IAbstractChannel*>(nullptr), kEnd));
    EXPECT_EQ(LastCode(), 3);
    EXPECT_FALSE(a->CreateCamera(static_cast<tessel::IAbstractQueltChannel*>(nullptr), kEnd));
    EXPECT_EQ(LastCode(), 3);

    // Many at once: a refusal leaves none at its index and does not stop the others.
    tessel::IAbstractChannel* duplicate = m_norv.CreateChannelCopy("ch1");
    std::vector<unsigned int> ids;
    // True does not mean that every camera was made: the result for each channel is in ids. IDs 1
    // and 2 went to the cameras in A and B, and the refused entries use up none, so ch2 gets 3.
    ASSERT_TRUE(a->CreateCameras(ids, {duplicate, nullptr, m_norv.CreateChannelCopy("ch2")}));
    EXPECT_EQ(ids, (IDs{0xFFFFFFFF, 0xFFFFFFFF, 3}));
    Registry()->DestroyChannelCopy(duplicate);
    EXPECT_EQ(RowCount("Camera"), 3);
}

TEST_F(CameraGroupTest, RemovedServersAreClearedFromTheCamerasThatUseThem)
{
    GroupRef group = NewGroup("A");
    CameraRef first = Create(group, "ch1");
    CameraRef second = Create(group, "ch2");
    ASSERT_TRUE(first->SetSMSID(4));
    ASSERT_TRUE(second->SetSMSID(5));
    ASSERT_TRUE(first->SetStorageServerGUID("ss-1"));

    group->RemoveSMSID(4);
    group->RemoveStorageServerID("ss-1");
    EXPECT_EQ(first->GetSMSID(), 0xFFFFFFFFu);
    EXPECT_EQ(Column("Camera", first->GetID(), "SMSID"), "-1");
    EXPECT_EQ(second->GetSMSID(), 5u);
    EXPECT_EQ(first->GetStorageServerGUID(), "");
}

TEST_F(CameraGroupTest, UnknownCamerasAreRefusedWithTheirCodes)
{
    GroupRef group = NewGroup("A");
    CameraRef camera = Create(group, "ch1");
    EXPECT_FALSE(group->DeleteCamera(9));
    EXPECT_EQ(LastCode(), 207);
    EXPECT_FALSE(group->ChangeCameraOrder(9, 0));
    EXPECT_EQ(LastCode(), 207);
    EXPECT_FALSE(group->AttachCamera(camera, 0));
    EXPECT_EQ(LastCode(), 204);

    // The next two refusals leave the last error alone, unlike those above, so it is cleared first
    // to make that visible. The second one also shows that a matching GUID is not enough when the
    // plug-in differs.
    Tamber::Error::SetLastError(0, 0);
    EXPECT_FALSE(group->DetachCamera(9));
    EXPECT_FALSE(group->DeleteCameraByChannelGUID("ch1", "other-plugin"));
    EXPECT_EQ(LastCode(), 0);
    EXPECT_TRUE(group->DeleteCameraByChannelGUID("ch1", kNorvPlugin));
    EXPECT_EQ(group->GetCurrentCameraCount(), 0u);
}

TEST_F(CameraGroupTest, ADeletedCameraIsGoneAtOnceAndDestroyedOnTheNotificationThreadAfterItsLastReference)
{
    GroupRef group = NewGroup("A");
    auto channel = AddChannel("probe", 9);
    Destruction destruction;
    CameraRef camera(new CProbeCamera(50, m_norv.CreateChannelCopy("probe"), destruction));
    tessel::CameraSession::Insert(Row(50, group->GetID(), 0, 0));
    ASSERT_TRUE(group->AttachCamera(camera, kEnd));
    EXPECT_EQ(camera->GetGroupID(), group->GetID());
    EXPECT_EQ(channel->observers.Count(), 1u);
    DrainNotifications(); // earlier changes are not this recorder's
    tessel::test::CGroupRecorder recorder;
    ASSERT_TRUE(group->RegisterObserver(&recorder));
    tessel::test::CScopeGuard unregisterRecorder([&] { group->SyncUnregisterObserver(&recorder); });

    ASSERT_TRUE(Manager()->DeleteCamera(50));
    EXPECT_FALSE(camera->IsValid());
    EXPECT_EQ(camera->GetGroupID(), 0xFFFFFFFFu);
    EXPECT_EQ(channel->observers.Count(), 0u);
    EXPECT_EQ(m_norv.Outstanding(), 0u); // the copy went back
    EXPECT_EQ(Column("Camera", 50, "ID"), "<no row>");
    // Checked before the drain, so these entries have to be written while DeleteCamera runs and
    // not through the posted notifications.
    EXPECT_EQ(m_deletedLog, (Lines{"A:50", "B:50"}));
    EXPECT_FALSE(Manager()->FindCameraByID(50));
    DrainNotifications();
    EXPECT_EQ(recorder.Lines(), (Lines{"2:50@-1"}));
    unregisterRecorder.Undo();

    // Still readable for whoever holds it.
    EXPECT_FALSE(destruction.bDestroyed);
    EXPECT_EQ(camera->GetCameraName(), "Probe");
    // The last reference goes here, but the destructor runs on another thread, so the test has to
    // wait instead of checking at once.
    camera = nullptr;
    ASSERT_TRUE(tessel::test::WaitFor([&] { return destruction.bDestroyed.load(); }));
    EXPECT_TRUE(destruction.bOnNotifyThread);
}

TEST_F(CameraGroupTest, LoadingRebuildsTheStoredOrderAndSkipsUnknownKinds)
{
    const unsigned int groupId = NewGroup("A")->GetID();
    tessel::CameraInfo plain = Row(1, groupId, 0, 0);
    plain.eVideoLevel = tessel::Stream::CLARITY_SMOOTH; // not read for plain cameras
    tessel::CameraSession::Insert(plain);
    tessel::CameraSession::Insert(Row(2, groupId, 1, 3)); // unknown kind
    tessel::CameraSession::Insert(Row(3, groupId, 2, 1));
    tessel::CameraSession::Insert(Row(4, groupId, -1, 0)); // never saved: first
    tessel::CameraInfo cloud = Row(5, groupId, 3, 2);
    cloud.eVideoLevel = tessel::Stream::CLARITY_BALANCE;
    tessel::CameraSession::Insert(cloud);

    Restart();
    GroupRef group = Manager()->FindGroupByID(groupId);
    ASSERT_TRUE(group);
    // Camera 2 is dropped for its unknown kind, and the remaining stored positions -1, 0, 2, 3 are
    // renumbered to 0, 1, 2, 3.
    EXPECT_EQ(CameraIDs(group), (IDs{4, 1, 3, 5}));
    EXPECT_EQ(CameraSequences(group), (Sequences{0, 1, 2, 3}));
    CameraRef first = group->FindCameraByID(1);
    EXPECT_EQ(first->GetVideoLevel(), tessel::Stream::CLARITY_HIGH_DEFINITION);
    EXPECT_EQ(first->GetChannelGUID(), "ch1");
    EXPECT_EQ(first->GetGroupName(), "A");
    EXPECT_EQ(first->GetChannelNo(), -1); // unbound until the plug-in host binds it
    CameraRef fifth = group->FindCameraByID(5);
    ASSERT_NE(dynamic_cast<tessel::CQueltCamera*>(fifth.get()), nullptr);
    EXPECT_EQ(fifth->GetVideoLevel(), tessel::Stream::CLARITY_BALANCE);
    // The row holds ch5, but a cloud camera reports no GUID even so.
    EXPECT_EQ(fifth->GetChannelGUID(), "");

    // The plug-in host binds a reloaded camera through the manager.
    ASSERT_TRUE(Manager()->AttachChannel(1, m_norv.CreateChannelCopy("ch1")));
    EXPECT_EQ(first->GetChannelNo(), 1);
}

TEST_F(CameraGroupTest, CreateCamerasByChanOrderMakesTheGroupFollowTheChannels)
{
    GroupRef group = NewGroup("A");
    for (const char* guid : {"ch1", "ch2", "ch3"})
    {
        ASSERT_TRUE(Create(group, guid));
    }
    DrainNotifications(); // earlier changes are not this recorder's
    tessel::test::CGroupRecorder recorder;
    ASSERT_TRUE(group->RegisterObserver(&recorder));
    tessel::test::CScopeGuard unregisterRecorder([&] { group->SyncUnregisterObserver(&recorder); });
    auto handBack = [](const std::vector<tessel::IAbstractChannel*>& copies)
    {
        for (tessel::IAbstractChannel* copy : copies)
        {
            Registry()->DestroyChannelCopy(copy);
        }
    };

    std::vector<tessel::IAbstractChannel*> given = {m_norv.CreateChannelCopy("ch3"), m_norv.CreateChannelCopy("ch4"),
                                                    m_norv.CreateChannelCopy("ch1")};
    std::vector<tessel::IAbstractChannel*> unused;
    ASSERT_TRUE(group->CreateCamerasByChanOrder(unused, given));
    // The copies of ch3 and ch1 come back because cameras for them already exist; only the copy of
    // ch4 was taken, by the new camera.
    EXPECT_EQ(unused, (std::vector<tessel::IAbstractChannel*>{given[0], given[2]}));
    handBack(unused);
    // Camera 2 has no channel left; the new camera takes the next ID after the removal.
    EXPECT_EQ(CameraIDs(group), (IDs{3, 4, 1}));
    EXPECT_EQ(CameraSequences(group), (Sequences{0, 1, 2}));
    EXPECT_EQ(group->FindCameraByID(3)->GetCameraName(), "Cam3");
    EXPECT_EQ(Column("Camera", 2, "ID"), "<no row>");
    EXPECT_EQ(Column("Camera", 4, "Name"), "Cam4_Hall");
    DrainNotifications();
    // The removal is posted before the addition, and cameras 3 and 1 change their order without
    // any move being posted.
    EXPECT_EQ(recorder.Lines(), (Lines{"2:2@-1", "1:4@-1"}));

    // A camera that cannot be made stops the walk; the rest go back and map and list stay equal.
    Execute("DELETE FROM Camera WHERE ID = 4");
    given = {m_norv.CreateChannelCopy("ch1"), m_norv.CreateChannelCopy("ch2"), m_norv.CreateChannelCopy("ch3"),
             m_norv.CreateChannelCopy("ch4")};
    // With row 4 gone the table holds 1 and 3 and offers 4 as the next ID, which a camera in the
    // tree still has, so making one for ch2 fails. The call replaces the contents of unused, so
    // the pointers already handed back after the first call do not stay in it.
    EXPECT_FALSE(group->CreateCamerasByChanOrder(unused, given));
    EXPECT_EQ(LastCode(), 1);
    EXPECT_EQ(unused, given);
    handBack(unused);
    // Camera 1 was already placed for the first channel; 3 and 4, which the walk did not reach,
    // follow in the order they had in 3 4 1.
    EXPECT_EQ(CameraIDs(group), (IDs{1, 3, 4}));
    EXPECT_EQ(CameraSequences(group), (Sequences{0, 1, 2}));
    EXPECT_EQ(group->GetCurrentCameraCount(), 3u);

    // With an empty list no camera has a channel left, so all of them and their rows are removed,
    // and the call still succeeds.
    ASSERT_TRUE(group->CreateCamerasByChanOrder(unused, {}));
    EXPECT_TRUE(unused.empty());
    EXPECT_EQ(group->GetCurrentCameraCount(), 0u);
    EXPECT_EQ(RowCount("Camera"), 0);
}

TEST_F(CameraGroupTest, CloudChannelsMakeCloudCamerasKeyedByChannelID)
{
    m_quelt.AddDevice(21, "SN21");
    m_quelt.AddChannel(21, 301, 1);
    GroupRef group = NewGroup("Cloud");
    CameraRef camera = group->CreateCamera(m_quelt.CreateChannelCopy(301), kEnd); // the plain form dispatches
    ASSERT_TRUE(camera);
    EXPECT_NE(dynamic_cast<tessel::CQueltCamera*>(camera.get()), nullptr);
    EXPECT_EQ(Column("Camera", camera->GetID(), "IsSubsystem"), "2");
    EXPECT_EQ(Column("Camera", camera->GetID(), "ChannelGUID"), "");
    EXPECT_EQ(Column("Camera", camera->GetID(), "ChannelID"), "301");

    GroupRef found;
    CameraRef same;
    // The GUID column is empty for cloud cameras, so the channel ID together with the plug-in is
    // the key; the call fills both group and camera.
    ASSERT_TRUE(Manager()->FindGroupAndCameraByIChannelID(found, same, 301, kQueltPlugin));
    EXPECT_EQ(same, camera);
    EXPECT_EQ(found, group);

    Restart();
    CameraRef reloaded = Manager()->FindCameraByID(camera->GetID());
    EXPECT_NE(dynamic_cast<tessel::CQueltCamera*>(reloaded.get()), nullptr);
}

// A key that this camera's channel has already still goes to the other cameras of its device, which may
// not have it yet.
TEST_F(CameraGroupTest, AnUnchangedStreamKeyStillReachesTheOtherCamerasOfTheDevice)
{
    GroupRef group = NewGroup("A");
    auto own = AddChannel("key1", 11);
    auto other = AddChannel("key2", 12);
    own->strStreamKey = "k3y";
    CameraRef first = Create(group, "key1");
    ASSERT_TRUE(Create(group, "key2"));

    // Only the first channel holds k3y so far. A shortcut that returned on an equal key would
    // leave the second one without it.
    ASSERT_TRUE(first->SetStreamKey("k3y", true));
    EXPECT_EQ(own->strStreamKey, "k3y");
    EXPECT_EQ(other->strStreamKey, "k3y");
}
} // namespace
