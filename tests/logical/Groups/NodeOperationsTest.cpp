/*
 * Drives camera moves, look-ups, creation and deletion through the group manager and checks that
 * the group's order, the camera object and its database row still agree. Camera IDs count up from
 * 1 in the order of creation, which is why the tests name cameras by plain numbers and why the
 * order of the Create calls matters. A refusal is read in two steps: the false or empty result,
 * then the code left in the last error. Failed moves are followed by checks that the camera is
 * still in its group and bound to its channel.
 */
#include "logical/CustomConfig.h"
#include "logical/InterfaceSet.h"
#include "tests/logical/Groups/GroupTreeTest.h"
#include "tests/support/LogCapture.h"

#include <Tamber/Error.h>
#include <Tamber/Singleton.h>

#include <gtest/gtest.h>

#include <set>
#include <thread>

namespace
{
using tessel::test::kEnd;
using Sequences = std::vector<std::uint64_t>;
using IDs = std::vector<unsigned int>;
using Lines = std::vector<std::string>;

// Fills the arguments of CCustomConfig::Init that a test has no value for; the tests here give a
// number only to the third one, the limit of cameras in a group.
constexpr size_t kKeep = static_cast<size_t>(-1);

// Read it straight after the call under test, as a later call may set the error again.
int LastCode()
{
    return Tamber::Error::GetLastError().code;
}

tessel::CInterfaceSet* Registry()
{
    return Tamber::CSingleton<tessel::CInterfaceSet>::Instance();
}

class NodeOperationsTest : public tessel::test::CGroupTreeTest
{
protected:
    void SetUp() override
    {
        CGroupTreeTest::SetUp();
        for (int number = 1; number <= 8; ++number)
        {
            // Channel "chN" is at index N - 1, so m_channels[1] is "ch2".
            m_channels.push_back(AddChannel("ch" + std::to_string(number), number));
        }
    }

    IDs CamerasOf(unsigned int groupId) const { return CameraIDs(Manager()->FindGroupByID(groupId)); }

    std::vector<std::shared_ptr<tessel::test::FakeChannelData>> m_channels;
};

TEST_F(NodeOperationsTest, CameraMoveToReordersWithinTheGroupOrMovesToTheTarget)
{
    // With a limit of 3, group A is full once its three cameras exist, while B with one camera
    // still has room.
    Tamber::CSingleton<tessel::CCustomConfig>::Instance()->Init(kKeep, kKeep, 3, kKeep, kKeep, kKeep, nullptr);
    GroupRef a = NewGroup("A");
    GroupRef b = NewGroup("B");
    for (const char* guid : {"ch1", "ch2", "ch3"})
    {
        ASSERT_TRUE(Create(a, guid));
    }
    ASSERT_TRUE(Create(b, "ch4"));

    // A full group still reorders.
    ASSERT_TRUE(Manager()->CameraMoveTo(3, a->GetID(), a->GetID(), 0));
    EXPECT_EQ(CameraIDs(a), (IDs{3, 1, 2}));

    ASSERT_TRUE(Manager()->CameraMoveTo(1, a->GetID(), b->GetID(), 0));
    EXPECT_EQ(CameraIDs(a), (IDs{3, 2}));
    // Both groups are numbered again without gaps: in A, cameras 3 and 2 close up to 0 and 1 after
    // camera 1 has left; in B, camera 4 gives way from 0 to 1.
    EXPECT_EQ(CameraSequences(a), (Sequences{0, 1}));
    EXPECT_EQ(CameraIDs(b), (IDs{1, 4}));
    EXPECT_EQ(CameraSequences(b), (Sequences{0, 1}));
    CameraRef moved = Manager()->FindCameraByID(1);
    EXPECT_EQ(moved->GetGroupID(), b->GetID());
    EXPECT_EQ(moved->GetChannelNo(), 1); // the same object, still bound
    EXPECT_EQ(Column("Camera", 1, "GroupID"), std::to_string(b->GetID()));
}

// The cases share one tree and run one after another, so a refusal that changed anything would
// also upset the cases after it.
TEST_F(NodeOperationsTest, RefusedMovesLeaveTheCameraWhereItWas)
{
    Tamber::CSingleton<tessel::CCustomConfig>::Instance()->Init(kKeep, kKeep, 3, kKeep, kKeep, kKeep, nullptr);
    GroupRef source = NewGroup("Source");
    for (const char* guid : {"ch1", "ch2", "ch3"})
    {
        ASSERT_TRUE(Create(source, guid)); // 1 2 3
    }
    GroupRef full = NewGroup("Full");
    for (const char* guid : {"ch4", "ch5", "ch6"})
    {
        ASSERT_TRUE(Create(full, guid)); // 4 5 6
    }
    GroupRef sameChannel = NewGroup("SameChannel");
    // A second camera on channel "ch2", in a group with room, so that the channel and not the
    // limit is the reason for the refusal.
    ASSERT_TRUE(Create(sameChannel, "ch2")); // 7
    // A camera with camera 2's ID but of another plug-in: the checks pass, the attach is refused.
    GroupRef sameID = NewGroup("SameID");
    ASSERT_TRUE(sameID->AttachCamera(new tessel::CCamera(2, "Twin", nullptr, 2, "other-plugin",
                                                         tessel::Stream::MAIN_STREAM, tessel::Stream::MAIN_STREAM,
                                                         tessel::Stream::PROTOCOL_TCP, tessel::Stream::PREVIEW_NORMAL,
                                                         tessel::Stream::ROTATE_NORMAL, 0xFFFFFFFF, 0xFFFFFFFF, 0,
                                                         "twin-guid", tessel::Stream::CLARITY_HIGH_DEFINITION,
                                                         0xFFFFFFFF, tessel::Stream::STREAM_PROTOCOL_PRIVATE, 7),
                                     kEnd));
    // The twin shares ID 2 and with it the row of the real camera. Unless the row is put back, the
    // row check at the end of the loop fails from the first case on.
    Execute("UPDATE Camera SET GroupID = " + std::to_string(source->GetID()) + " WHERE ID = 2"); // the twin wrote it

    struct Case
    {
        const char* name;
        unsigned int cameraId;
        unsigned int sourceId;
        unsigned int targetId;
        int code;
    };
    // 207 stands both for a camera that exists nowhere (99) and for one that sits in another group
    // (4 is in Full). 204 likewise comes from two places: the check for the same channel and the
    // refused attach.
    const Case cases[] = {
        {"unknown camera", 99, source->GetID(), full->GetID(), 207},
        {"camera not in the source", 4, source->GetID(), sameID->GetID(), 207},
        {"unknown target", 2, source->GetID(), 77, 211},
        {"full target", 2, source->GetID(), full->GetID(), 212},
        {"same channel in the target", 2, source->GetID(), sameChannel->GetID(), 204},
        {"attach refused", 2, source->GetID(), sameID->GetID(), 204},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Neighbouring cases expect the same code, so one left over from the case before could
        // pass for the answer of this one.
        Tamber::Error::SetLastError(0, 0);
        EXPECT_FALSE(Manager()->CameraMoveTo(c.cameraId, c.sourceId, c.targetId, 0));
        EXPECT_EQ(LastCode(), c.code);
        EXPECT_EQ(CameraIDs(source), (IDs{1, 2, 3}));
        EXPECT_EQ(CameraSequences(source), (Sequences{0, 1, 2}));
        // The twin is still alone, so the refused attach left nothing behind in the target.
        EXPECT_EQ(CameraIDs(sameID).size(), 1u);
        CameraRef camera = source->FindCameraByID(2);
        ASSERT_TRUE(camera);
        EXPECT_TRUE(camera->IsValid());
        EXPECT_EQ(camera->GetGroupID(), source->GetID());
        EXPECT_EQ(camera->GetChannelNo(), 2); // still bound
        // Cameras 2 and 7 both watch "ch2". A refused move that dropped camera 2's registration or
        // made it twice would show here as 1 or 3.
        EXPECT_EQ(m_channels[1]->observers.Count(), 2u);
        EXPECT_EQ(Column("Camera", 2, "GroupID"), std::to_string(source->GetID()));
    }
    // One copy for each of the cameras 1 to 7; the twin was built without a channel and adds none.
    EXPECT_EQ(m_norv.Outstanding(), 7u);
}

// Here the target has room and no camera of that channel, so the move gets as far as the database
// and has to be taken back from there.
TEST_F(NodeOperationsTest, AMoveWhoseRowWriteFailsLeavesTheCameraWhereItWas)
{
    GroupRef source = NewGroup("Source");
    GroupRef target = NewGroup("Target");
    for (const char* guid : {"ch1", "ch2", "ch3"})
    {
        ASSERT_TRUE(Create(source, guid)); // 1 2 3
    }
    // The trigger fires just for updates that set GroupID, so other writes to the table still
    // work, unlike with a read-only database. ABORT undoes the statement and makes it return an
    // error.
    Execute("CREATE TRIGGER KeepCameraGroup BEFORE UPDATE OF GroupID ON Camera "
            "BEGIN SELECT RAISE(ABORT, 'read-only'); END");

    EXPECT_FALSE(Manager()->CameraMoveTo(2, source->GetID(), target->GetID(), 0));

    EXPECT_EQ(CameraIDs(source), (IDs{1, 2, 3}));
    EXPECT_EQ(CameraSequences(source), (Sequences{0, 1, 2}));
    EXPECT_TRUE(CameraIDs(target).empty());
    CameraRef camera = source->FindCameraByID(2);
    ASSERT_TRUE(camera);
    EXPECT_TRUE(camera->IsValid());
    EXPECT_EQ(camera->GetGroupID(), source->GetID());
    EXPECT_EQ(camera->GetChannelNo(), 2); // still bound
    EXPECT_EQ(Column("Camera", 2, "GroupID"), std::to_string(source->GetID()));
}

TEST_F(NodeOperationsTest, RoutingReportsMissingGroupsAndCamerasWithTheirCodes)
{
    GroupRef group = NewGroup("A");
    ASSERT_TRUE(Create(group, "ch1"));

    EXPECT_FALSE(Manager()->DeleteCamera(5));
    EXPECT_EQ(LastCode(), 207);
    EXPECT_FALSE(Manager()->DeleteCamera(99, 5));
    // The group is looked up first: with both the group and the camera unknown, the code is that
    // of the missing group.
    EXPECT_EQ(LastCode(), 211);
    EXPECT_FALSE(Manager()->DeleteCamera(group->GetID(), 5));
    EXPECT_EQ(LastCode(), 207);
    tessel::IAbstractChannel* copy = m_norv.CreateChannelCopy("ch2");
    // The copy stays with the test after this refusal and the next one, which is why it can be
    // used again and must be destroyed by hand below.
    EXPECT_FALSE(Manager()->AttachChannel(5, copy));
    EXPECT_EQ(LastCode(), 207);
    // An unknown group leaves the last error alone.
    Tamber::Error::SetLastError(0, 77);
    EXPECT_FALSE(Manager()->CreateCamera(copy, 99, kEnd));
    EXPECT_EQ(LastCode(), 77);
    Registry()->DestroyChannelCopy(copy);

    GroupRef foundGroup;
    CameraRef foundCamera;
    EXPECT_FALSE(Manager()->FindGroupAndCamera(foundGroup, foundCamera, group->GetID(), 5));
    EXPECT_EQ(foundGroup, group); // handed back even without the camera
    EXPECT_FALSE(foundCamera);
    // Emptied by hand, since the group from the call before would otherwise still be in it and the
    // check below would say nothing about the failed look-up.
    foundGroup = nullptr;
    EXPECT_FALSE(Manager()->FindGroupAndCamera(foundGroup, foundCamera, 99, 1));
    EXPECT_FALSE(foundGroup);
    EXPECT_TRUE(Manager()->FindGroupAndCameraByID(foundGroup, foundCamera, 1));
    EXPECT_EQ(foundGroup, group);
    // The GUID alone is not enough: the plug-in has to match as well.
    EXPECT_FALSE(Manager()->FindGroupAndCameraByIChannelGUID(foundGroup, foundCamera, "ch1", "other-plugin"));
    EXPECT_TRUE(Manager()->FindGroupAndCameraByIChannelGUID(foundGroup, foundCamera, "ch1", kNorvPlugin));
    EXPECT_EQ(foundCamera->GetID(), 1u);

    // Two empty entries serve as a mark: still 2 after the unknown group means the list was not
    // touched, 1 after the success means it was replaced.
    std::vector<CameraRef> cameras(2);
    EXPECT_FALSE(Manager()->FindCamerasByGroupID(cameras, 99));
    EXPECT_EQ(cameras.size(), 2u);
    EXPECT_TRUE(Manager()->FindCamerasByGroupID(cameras, group->GetID()));
    EXPECT_EQ(cameras.size(), 1u);

    CameraRef made = Manager()->CreateCamera(m_norv.CreateChannelCopy("ch2"), group->GetID(), 0);
    ASSERT_TRUE(made);
    // Position 0 puts the new camera 2 ahead of camera 1.
    EXPECT_EQ(CameraIDs(group), (IDs{2, 1}));
    EXPECT_TRUE(Manager()->DeleteCamera(1));
    EXPECT_TRUE(Manager()->DeleteCamera(group->GetID(), 2));
    EXPECT_EQ(Manager()->GetCurrentCameraCount(), 0u);
}

TEST_F(NodeOperationsTest, CamerasOfTheSameDeviceComeInGroupIDOrderThenInEachGroupsOrder)
{
    auto otherDevice = m_norv.AddDevice("dev-2", 6);
    otherDevice->stRecord.uiDeviceID = 12;
    // Sits in group B like the cameras searched for, but on the other device, so it must not turn
    // up in the result.
    m_norv.AddChannel("dev-2", "foreign", 1);
    GroupRef a = NewGroup("A");
    GroupRef b = NewGroup("B", 0); // shown first, searched second
    CameraRef three = Create(a, "ch3");
    CameraRef reference = Create(a, "ch1", 0);
    CameraRef four = Create(b, "ch4");
    CameraRef two = Create(b, "ch2", 0);
    ASSERT_TRUE(Create(b, "foreign"));

    std::vector<CameraRef> same;
    Manager()->FindCamerasOfSameDevice(same, reference->GetID());
    // Group A holds the reference at 0 and then three; the reference itself is left out. Group B
    // gives two, placed at 0, before four. By camera ID four (3) would come before two (4), so the
    // result shows that the group's order decides.
    EXPECT_EQ(same, (std::vector<CameraRef>{three, two, four}));

    Manager()->FindCamerasOfSameDevice(same, 99);
    EXPECT_EQ(same.size(), 3u); // kept
}

TEST_F(NodeOperationsTest, AStreamKeyReachesTheOtherCamerasOfTheDeviceAndEachRefusalIsLogged)
{
    GroupRef a = NewGroup("A");
    GroupRef b = NewGroup("B");
    CameraRef first = Create(a, "ch1");
    CameraRef refusing = Create(b, "ch2");
    CameraRef accepting = Create(b, "ch3");
    // The refusing camera stands before the accepting one in group B, so a key that reaches "ch3"
    // shows that a refusal does not end the round.
    m_channels[1]->bSetStreamKeyAnswer = false;

    tessel::test::CLogCapture log;
    // The call succeeds although one other camera refused; that refusal is visible only in the
    // log.
    ASSERT_TRUE(first->SetStreamKey("k3y", true));
    EXPECT_EQ(m_channels[0]->strStreamKey, "k3y");
    EXPECT_EQ(m_channels[2]->strStreamKey, "k3y");
    EXPECT_EQ(m_channels[1]->strStreamKey, "");
    const auto errors = log.LinesAt("ERROR");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].message, "Failed to SetStreamKey. Camera ID: [" + std::to_string(refusing->GetID()) + "].");
}

TEST_F(NodeOperationsTest, CreationsOnTwoThreadsGetDistinctIDs)
{
    constexpr int kPerGroup = 25;
    GroupRef groups[] = {NewGroup("A"), NewGroup("B")};
    std::vector<tessel::IAbstractChannel*> copies[2];
    for (int index = 0; index < 2 * kPerGroup; ++index)
    {
        const std::string guid = "many" + std::to_string(index);
        // Numbers from 100 and GUIDs of their own keep clear of the channels "ch1" to "ch8" made
        // in SetUp.
        AddChannel(guid, 100 + index);
        // The copies are made before the threads start, so just the creation of cameras runs in
        // parallel. Even indices go to group A, odd ones to B, 25 each.
        copies[index % 2].push_back(m_norv.CreateChannelCopy(guid));
    }

    std::vector<unsigned int> made[2];
    auto fill = [&](int side)
    {
        for (tessel::IAbstractChannel* copy : copies[side])
        {
            CameraRef camera = groups[side]->CreateCamera(copy, kEnd);
            // Each thread appends to its own list, so no lock is needed. A refused creation is
            // noted as 0.
            made[side].push_back(camera ? camera->GetID() : 0);
        }
    };
    std::thread first(fill, 0);
    std::thread second(fill, 1);
    // Both threads must have ended before their lists are read.
    first.join();
    second.join();

    std::set<unsigned int> ids(made[0].begin(), made[0].end());
    ids.insert(made[1].begin(), made[1].end());
    // The set folds equal IDs into one and the 0 of refused creations is taken out, so 50 is
    // reached only if all 50 creations succeeded with different IDs.
    ids.erase(0);
    EXPECT_EQ(ids.size(), 2u * kPerGroup);
    EXPECT_EQ(RowCount("Camera"), 2 * kPerGroup);
    EXPECT_EQ(Manager()->GetCurrentCameraCount(), 2u * kPerGroup);
}
} // namespace
