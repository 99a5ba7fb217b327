/*
 * Checks that node setters don't change anything when the value can't be stored. A table of cases
 * pairs each setter with its getter and, for the camera, with its column. The cases run once with
 * the Entity database read-only and once with it writable, so the same calls must first fail
 * without a trace and then succeed. A second test does the same for values that the channel keeps,
 * with a fake channel that refuses them.
 */
#include "logical/Common/EntityDBConn.h"
#include "logical/Entity/AlarmInputNode.h"
#include "logical/Entity/AlarmOutputNode.h"
#include "logical/Entity/ChannelControllerNode.h"
#include "logical/Entity/DoorNode.h"
#include "logical/Entity/RegionNode.h"

#include "tests/fakes/FakeChannel.h"
#include "tests/logical/Entity/NodeTest.h"

#include <Tamber/Error.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace
{
using tessel::CCamera;
namespace Stream = tessel::Stream;

class NodeSetterWriteTest : public tessel::test::CNodeTest
{
protected:
    // An ASSERT that fails in the read-only part leaves the test at once. Switching back here
    // keeps the shared connection from staying read-only, and it comes first because the base
    // TearDown follows.
    void TearDown() override
    {
        SetReadOnly(false);
        CNodeTest::TearDown();
    }

    // Every write on the Entity database fails while it is read-only.
    static void SetReadOnly(bool readOnly)
    {
        // With query_only SQLite refuses changes on this connection but still answers SELECT,
        // which Column needs to read the row while writes are blocked.
        ASSERT_TRUE(Tamber::CSingleton<tessel::CEntityDBConn>::Instance()->Execute(readOnly ? "PRAGMA query_only = 1"
                                                                                            : "PRAGMA query_only = 0"));
    }
};

// A setter whose row write fails answers false and keeps what it held, in memory and in the row; once
// the database takes writes again, the same call stores the value.
TEST_F(NodeSetterWriteTest, AFailedRowWriteAnswersFalseAndKeepsTheFormerValue)
{
    auto channel = AddChannel();
    channel->stCapability.bSupportSmooth = true;
    auto camera = BoundCamera(1);
    // Has to be stored while writes still work. After the refused calls the value is checked
    // again: it must still be 4, although stream settings were among the things the cases tried to
    // change.
    ASSERT_TRUE(camera->SetTranscoderStreamIDInfoID(4));
    // Its ID 9 differs from the fixture's host group 3, so a change of group is visible in
    // GetGroupID.
    Tamber::CScopedRefptr<tessel::CGroup> yard(new tessel::CGroup(9, "Yard", false, 0, false));
    // The test inserts no rows for this node and the four after it. Their cases have a null column
    // and compare just what the node holds in memory.
    Tamber::CScopedRefptr<tessel::CAlarmInputNode> input(
        new tessel::CAlarmInputNode(1, "Hall", m_group.get(), 4, "p1", 0, "in-guid"));
    Tamber::CScopedRefptr<tessel::CAlarmOutputNode> output(
        new tessel::CAlarmOutputNode(2, "Siren", m_group.get(), 5, "out-guid", "p2", 0));
    Tamber::CScopedRefptr<tessel::CChannelControllerNode> controller(
        new tessel::CChannelControllerNode(3, "Mux", m_group.get(), 6, "cc-guid", "p3", 0));
    Tamber::CScopedRefptr<tessel::CDoorNode> door(
        new tessel::CDoorNode(4, "Gate", m_group.get(), 7, "door-guid", "p4", 0));
    Tamber::CScopedRefptr<tessel::CRegionNode> region(
        new tessel::CRegionNode(5, "Zone", m_group.get(), 8, "p5", 0, "zone-guid"));

    // One setter with the means to observe it. Both functions capture the nodes by reference, so
    // the cases are usable only while this test's locals live.
    struct Case
    {
        const char* what;
        std::function<bool()> set;
        std::function<std::string()> get;
        const char* column; // of the camera's row; null for the other kinds
        std::string value;  // what a successful set stores
    };
    CCamera& cam = *camera;
    // Enums, signed and unsigned IDs all go through long long, which gives the same decimal text
    // that Column returns. Stream::SUB_STREAM becomes "1" and can be compared with both the getter
    // and the row.
    const auto number = [](auto value) { return std::to_string(static_cast<long long>(value)); };
    // Each value must differ from what the node starts with, and no case may change what another
    // one reads, because all of them share the same nodes in both passes.
    const Case cases[] = {
        {"stream type", [&] { return cam.SetStreamType(Stream::SUB_STREAM); },
         [&] { return number(cam.GetStreamType()); }, "StreamType", "1"},
        {"playback stream type", [&] { return cam.SetPlaybackStreamType(Stream::SUB_STREAM); },
         [&] { return number(cam.GetPlaybackStreamType()); }, "PlaybackStreamType", "1"},
        {"video level", [&] { return cam.SetVideoLevel(Stream::CLARITY_SMOOTH); },
         [&] { return number(cam.GetVideoLevel()); }, "VideoLevel", "0"},
        {"rotate type", [&] { return cam.SetRotateType(Stream::ROTATE_RESERVE); },
         [&] { return number(cam.GetRotateType()); }, "RotateType", "3"},
        {"protocol type", [&] { return cam.SetProtocolType(Stream::PROTOCOL_UDP); },
         [&] { return number(cam.GetProtocolType()); }, "ProtocolType", "1"},
        {"stream protocol type", [&] { return cam.SetStreamProtocolType(Stream::STREAM_PROTOCOL_RTSP); },
         [&] { return number(cam.GetStreamProtocolType()); }, "StreamProtocolType", "1"},
        {"preview mode", [&] { return cam.SetPreviewMode(Stream::PREVIEW_DELAY); },
         [&] { return number(cam.GetPreviewMode()); }, "PreviewMode", "1"},
        {"stream type shown", [&] { return cam.SetStreamTypeDisplay(3); },
         [&] { return number(cam.GetStreamTypeDisplay()); }, "StreamTypeDisplay", "3"},
        {"SMS", [&] { return cam.SetSMSID(6); }, [&] { return number(cam.GetSMSID()); }, "SMSID", "6"},
        {"door", [&] { return cam.SetDoorID(6); }, [&] { return number(cam.GetDoorID()); }, "DoorID", "6"},
        {"camera name", [&] { return cam.SetNickName("Gate cam"); }, [&] { return cam.GetCameraName(); }, "Name",
         "Gate cam"},
        {"camera group", [&] { return cam.SetGroup(yard.get()); }, [&] { return number(cam.GetGroupID()); }, "GroupID",
         "9"},
        {"alarm input name", [&] { return input->SetNickName("Hall 2"); }, [&] { return input->GetAlarmInputName(); },
         nullptr, "Hall 2"},
        {"alarm input group", [&] { return input->SetGroup(yard.get()); }, [&] { return number(input->GetGroupID()); },
         nullptr, "9"},
        {"alarm output name", [&] { return output->SetNickName("Siren 2"); },
         [&] { return output->GetAlarmOutputName(); }, nullptr, "Siren 2"},
        {"alarm output group", [&] { return output->SetGroup(yard.get()); },
         [&] { return number(output->GetGroupID()); }, nullptr, "9"},
        {"controller name", [&] { return controller->SetNickName("Mux 2"); },
         [&] { return controller->GetChannelControllerName(); }, nullptr, "Mux 2"},
        {"controller group", [&] { return controller->SetGroup(yard.get()); },
         [&] { return number(controller->GetGroupID()); }, nullptr, "9"},
        {"door name", [&] { return door->SetNickName("Gate 2"); }, [&] { return door->GetDoorName(); }, nullptr,
         "Gate 2"},
        {"door group", [&] { return door->SetGroup(yard.get()); }, [&] { return number(door->GetGroupID()); }, nullptr,
         "9"},
        {"region name", [&] { return region->SetNickName("Zone 2"); }, [&] { return region->GetRegionName(); }, nullptr,
         "Zone 2"},
        {"region group", [&] { return region->SetGroup(yard.get()); }, [&] { return number(region->GetGroupID()); },
         nullptr, "9"},
    };

    // Everything the cases need was created before this point; from here on, no row can be added
    // or changed.
    SetReadOnly(true);
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.what);
        // Both the value in memory and the one in the row are kept, since a setter could go wrong
        // by changing either of them alone.
        const std::string before = test.get();
        const std::string stored = test.column != nullptr ? Column(1, test.column) : std::string();
        // Guards the test itself: if the node already held the new value, finding it unchanged
        // after the failed call would prove nothing.
        ASSERT_NE(before, test.value);

        // A stale device error on the thread must not pass for the reason the operator is shown.
        Tamber::Error::SetLastError(1, 3);
        EXPECT_FALSE(test.set());
        // The pair 1 and 3 set above must have been replaced by module 0 and code 1, so the
        // failing setter has to record its own error.
        EXPECT_EQ(Tamber::Error::GetLastError().module, 0);
        EXPECT_EQ(Tamber::Error::GetLastError().code, 1);

        EXPECT_EQ(test.get(), before);
        if (test.column != nullptr)
        {
            EXPECT_EQ(Column(1, test.column), stored);
        }
    }
    EXPECT_EQ(camera->GetTranscoderStreamIDInfoID(), 4u) << "a refused stream change resets nothing";

    // The second pass repeats the very same calls. It shows that the failures came from the
    // database and that a refused call doesn't block a later one.
    SetReadOnly(false);
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.what);
        EXPECT_TRUE(test.set());
        EXPECT_EQ(test.get(), test.value);
        if (test.column != nullptr)
        {
            // The row is read again instead of relying on the getter, so a setter that changed
            // only memory while answering true would be caught.
            EXPECT_EQ(Column(1, test.column), test.value);
        }
    }
}

// The channel keeps the stream key and the storage server; a camera answers what the channel answers.
TEST_F(NodeSetterWriteTest, AChannelThatRefusesAValueKeepsTheFormerOne)
{
    // The former values are put straight into the fake's data, not through the camera's setters,
    // so the test doesn't depend on a successful set.
    auto channel = AddChannel();
    channel->strStreamKey = "old-key";
    channel->stRecord.strStorageServerGUID = "old-server";
    auto camera = BoundCamera(1);
    // The refusals are switched on after the camera got its copy of the channel, so they work only
    // because that copy answers from the same data.
    channel->bSetStreamKeyAnswer = false;
    channel->bSetStorageServerAnswer = false;

    EXPECT_FALSE(camera->SetStreamKey("new-key", false));
    EXPECT_FALSE(camera->SetStorageServerGUID("new-server"));
    // The getters must show the old values; a camera that remembered the refused ones itself would
    // give "new-key" here.
    EXPECT_EQ(camera->GetStreamKey(), "old-key");
    EXPECT_EQ(camera->GetStorageServerGUID(), "old-server");
}
} // namespace
