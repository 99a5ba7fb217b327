/*
 * Sends request records to a CNetworkDataHub that lives in the test thread, then reads the outcome
 * back from the record: a woken flag, a result or new ID, and an error pair. A call from another
 * thread is queued and runs once the test thread handles its events, which test::WaitFor lets it
 * do; a call from the test thread itself is complete on return. The effects are checked as well,
 * through the group manager, the camera objects and the database rows. The records are reference
 * counted, so the worker and the test can share one.
 */
#include "controller/Plugin/NetworkDataHub.h"

#include "logical/Entity/AlarmInputNode.h"
#include "logical/Entity/RegionNode.h"
#include "logical/InterfaceSet.h"
#include "tests/logical/Groups/GroupTreeTest.h"
#include "tests/support/ScopeGuard.h"
#include "tests/support/Wait.h"

#include <Tamber/Error.h>

#include <QtCore/QThread>

#include <gmock/gmock.h>

#include <thread>
#include <utility>

namespace tessel
{
namespace
{
using ErrorPair = std::pair<int, int>;
using test::kEnd;

// Works for any of the hub's records, since it needs nothing but a GetErrorCode that fills two
// ints. Returning both as one pair lets a test compare them in a single check.
template <class Record> ErrorPair ErrorOf(const Record& request)
{
    // A default pair holds two zeros, which is also what a successful creation reports.
    // GetErrorCode overwrites both.
    ErrorPair error;
    request->GetErrorCode(error.first, error.second);
    return error;
}

// ID is unsigned, so -1 wraps to its largest value. The hub leaves this value in a record when it
// created nothing.
const ID kNone = static_cast<ID>(-1);
} // namespace

// Adds known channels to the fake devices of the group tree fixture, so that requests have
// something to name. The hub is a member and is therefore built in the thread that runs the test
// body, which decides where its queued work is run.
class NetworkDataHubTest : public test::CGroupTreeTest
{
protected:
    void SetUp() override
    {
        test::CGroupTreeTest::SetUp();
        // Tests refer to these channels by GUID, as in Create(group, "ch1").
        AddChannel("ch1", 1);
        AddChannel("ch2", 2);
        // The second plug-in's channel is named by number instead: channel 50 of device 1 is what
        // a CCreateCameraInterrupted with 50 and kQueltPlugin asks for.
        m_quelt.AddDevice(1, "SN1");
        m_quelt.AddChannel(1, 50, 1);
    }

    // The hub lives in the test's (GUI) thread.
    CNetworkDataHub m_dataHub;
};

TEST_F(NetworkDataHubTest, AWorkerRequestRunsOnTheGuiThreadAndWakesTheCaller)
{
    // The lambda below copies this reference, so the record lives until both threads have let go
    // of it.
    const Tamber::CScopedRefptr<CCreateGroupInterrupted> request(new CCreateGroupInterrupted("From plug-in", kEnd));
    std::thread worker([this, request] { m_dataHub.CreateGroup(request); });
    // The join returns although the test thread has handled no events. Were CreateGroup to block
    // until the group exists, the two threads would wait for each other here.
    worker.join();
    // The GUI thread has not run its events yet, so nothing has happened.
    EXPECT_FALSE(request->IsWokenUp());
    EXPECT_EQ(Manager()->FindGroupByName("From plug-in"), nullptr);

    // The queued call runs in this thread while WaitFor waits. Before this point there is no group
    // and no ID to compare.
    ASSERT_TRUE(test::WaitFor([&] { return request->IsWokenUp(); }));
    const GroupRef group = Manager()->FindGroupByName("From plug-in");
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(request->GetGroupID(), group->GetID());
    // A created group reports (0, 0), unlike a renamed one, whose record keeps its starting pair
    // of (-1, -1).
    EXPECT_EQ(ErrorOf(request), ErrorPair(0, 0));
}

TEST_F(NetworkDataHubTest, AWaitingWorkerIsWokenWithItsCamera)
{
    const GroupRef group = NewGroup("A");
    const Tamber::CScopedRefptr<CCreateCameraInterrupted> request(
        new CCreateCameraInterrupted(group->GetID(), 50, kQueltPlugin, kEnd));
    // Written by the worker and read by the test thread, hence atomic.
    std::atomic<bool> woken{false};
    QThread* worker = QThread::create(
        [this, request, &woken]
        {
            m_dataHub.CreateCamera(request);
            // The worker blocks here until the hub wakes the record. The time limit makes Wait
            // return false instead of hanging the test when no wake-up comes.
            woken = request->Wait(static_cast<int>(test::kWaitLimit.count()));
        });
    // An ASSERT leaves the test early, and a QThread must have finished before it is deleted. The
    // guard is declared after woken, so it is destroyed first and the worker's reference to woken
    // stays valid until the thread has ended.
    test::CScopeGuard deleteWorker(
        [worker]
        {
            worker->wait();
            delete worker;
        });
    worker->start();
    // Polling keeps this thread handling events. A plain worker->wait() would stop it from running
    // the queued creation, and the worker would time out.
    ASSERT_TRUE(test::WaitFor([&] { return worker->isFinished(); }));
    ASSERT_TRUE(woken);
    // The camera's ID is in the record by the time the worker is woken, so the plug-in can use it
    // at once.
    ASSERT_NE(request->GetCameraID(), kNone);
    EXPECT_THAT(CameraIDs(group), ::testing::ElementsAre(request->GetCameraID()));
}

TEST_F(NetworkDataHubTest, ARequestOnTheGuiThreadIsCompleteOnReturn)
{
    const GroupRef group = NewGroup("A");
    const Tamber::CScopedRefptr<CModifyGroupInterrupted> request(new CModifyGroupInterrupted(group->GetID(), "B"));
    // The caller is the hub's own thread, so there is nothing to queue and no WaitFor is needed.
    // Waiting on the record here first would block the thread that has to do the work.
    m_dataHub.ModifyGroup(request);
    ASSERT_TRUE(request->IsWokenUp());
    EXPECT_TRUE(request->GetModifyRst());
    EXPECT_EQ(group->GetName(), "B");
    EXPECT_EQ(ErrorOf(request), ErrorPair(-1, -1)); // the record's initial pair stays on success
}

TEST_F(NetworkDataHubTest, RefusedRequestsCarryTheHubCodes)
{
    const GroupRef group = NewGroup("A");
    // The tree holds one group, so an ID 100 higher belongs to none.
    const ID missing = group->GetID() + 100;

    const Tamber::CScopedRefptr<CCreateCameraInterrupted> noGroup(
        new CCreateCameraInterrupted(missing, 1, kNorvPlugin, kEnd));
    m_dataHub.CreateCamera(noGroup);
    EXPECT_EQ(ErrorOf(noGroup), ErrorPair(0, 211));
    // The literal pins the value a plug-in sees for "no camera": 2^32 - 1, the same as kNone.
    EXPECT_EQ(noGroup->GetCameraID(), 4294967295u);

    // The group exists this time and the plug-in ID matches no manager, so the code is 115 rather
    // than 211.
    const Tamber::CScopedRefptr<CCreateCameraInterrupted> noManager(
        new CCreateCameraInterrupted(group->GetID(), 1, "no-such-plugin", kEnd));
    m_dataHub.CreateCamera(noManager);
    EXPECT_EQ(ErrorOf(noManager), ErrorPair(0, 115));

    // The group is found but holds no camera 999. That gives 207, distinct from the 211 of a
    // missing group.
    const Tamber::CScopedRefptr<CModifyCameraInterrupted> notInGroup(
        new CModifyCameraInterrupted(group->GetID(), 999, "X", Stream::SUB_STREAM, Stream::PROTOCOL_UDP, 0));
    m_dataHub.ModifyCamera(notInGroup);
    EXPECT_EQ(ErrorOf(notInGroup), ErrorPair(0, 207));
    EXPECT_FALSE(notInGroup->GetModifyRst());

    const Tamber::CScopedRefptr<CCreateGroupInterrupted> sameName(new CCreateGroupInterrupted("A", kEnd));
    m_dataHub.CreateGroup(sameName);
    EXPECT_EQ(ErrorOf(sameName), ErrorPair(0, 210));
    EXPECT_EQ(sameName->GetGroupID(), kNone);
    // The refused creation added no second group beside the first "A".
    EXPECT_EQ(GroupIDs().size(), 1u);

    const Tamber::CScopedRefptr<CModifyGroupInterrupted> noGroupToRename(new CModifyGroupInterrupted(missing, "C"));
    m_dataHub.ModifyGroup(noGroupToRename);
    EXPECT_EQ(ErrorOf(noGroupToRename), ErrorPair(0, 211));

    const Tamber::CScopedRefptr<CModifyCameraIndexInterrupted> noGroupToOrder(
        new CModifyCameraIndexInterrupted(missing, 1, 0));
    m_dataHub.ModifyCameraIndex(noGroupToOrder);
    EXPECT_EQ(ErrorOf(noGroupToOrder), ErrorPair(0, 211));

    // No server has been created, so ID 77 is unknown.
    const Tamber::CScopedRefptr<CModifySMSInterrupted> noServer(
        new CModifySMSInterrupted(77, "S", "10.0.0.1", 554, Stream::PROTOCOL_TCP));
    m_dataHub.ModifySMS(noServer);
    EXPECT_EQ(ErrorOf(noServer), ErrorPair(0, 104));
    EXPECT_FALSE(noServer->GetModifyRst());

    // A deletion from a missing group names the missing group, whatever error the thread held before: a
    // success pair or another request's error would tell the plug-in nothing true.
    for (const ErrorPair& before : {ErrorPair(0, 0), ErrorPair(1, 42)})
    {
        SCOPED_TRACE(before.second);
        Tamber::Error::SetLastError(before.first, before.second);
        const Tamber::CScopedRefptr<CDeleteCameraInterrupted> noGroupToDeleteFrom(
            new CDeleteCameraInterrupted(missing, 1));
        m_dataHub.DeleteCamera(noGroupToDeleteFrom);
        EXPECT_EQ(ErrorOf(noGroupToDeleteFrom), ErrorPair(0, 211));
        EXPECT_FALSE(noGroupToDeleteFrom->GetDeleteRst());

        // The last error belongs to the thread and the deletion above may have changed it, so it
        // is set again before the second kind of request.
        Tamber::Error::SetLastError(before.first, before.second);
        const Tamber::CScopedRefptr<CDeleteCameraListInterrupted> noGroupToEmpty(
            new CDeleteCameraListInterrupted(missing));
        m_dataHub.DeleteCameraList(noGroupToEmpty);
        EXPECT_EQ(ErrorOf(noGroupToEmpty), ErrorPair(0, 211));
        EXPECT_FALSE(noGroupToEmpty->GetDeleteRst());
    }
}

TEST_F(NetworkDataHubTest, ADeletedServerLeavesNoCameraPointingAtItAndAnUnknownOneIsNamedMissing)
{
    const GroupRef group = NewGroup("A");
    const CameraRef camera = Create(group, "ch1");
    const Tamber::CScopedRefptr<CCreateSMSInterrupted> create(
        new CCreateSMSInterrupted("Relay", "10.0.0.9", 554, Stream::PROTOCOL_TCP));
    m_dataHub.CreateSMS(create);
    ASSERT_NE(create->GetSMSID(), kNone);
    // Puts the camera on the new server, so the deletion below has a reference to clear.
    ASSERT_TRUE(camera->SetSMSID(create->GetSMSID()));

    const Tamber::CScopedRefptr<CDeleteSMSInterrupted> remove(new CDeleteSMSInterrupted(create->GetSMSID()));
    m_dataHub.DeleteSMS(remove);
    EXPECT_TRUE(remove->GetDeletedRst());
    EXPECT_EQ(ErrorOf(remove), ErrorPair(0, 0));
    // Deleting the server also resets the cameras that used it; otherwise this one would keep the
    // ID of a server that is gone.
    EXPECT_EQ(camera->GetSMSID(), kNone);

    // The same server again: it is gone, and the request says so rather than repeating an older error.
    for (const ErrorPair& before : {ErrorPair(0, 0), ErrorPair(1, 42)})
    {
        SCOPED_TRACE(before.second);
        // Seeds the thread with a pair the answer must not repeat: once a success, once (1, 42).
        Tamber::Error::SetLastError(before.first, before.second);
        const Tamber::CScopedRefptr<CDeleteSMSInterrupted> again(new CDeleteSMSInterrupted(create->GetSMSID()));
        m_dataHub.DeleteSMS(again);
        EXPECT_FALSE(again->GetDeletedRst());
        EXPECT_EQ(ErrorOf(again), ErrorPair(0, 104));
    }
}

TEST_F(NetworkDataHubTest, ModifyCameraStoresEverySetting)
{
    const GroupRef group = NewGroup("A");
    const CameraRef camera = Create(group, "ch1");
    const Tamber::CScopedRefptr<CModifyCameraInterrupted> request(new CModifyCameraInterrupted(
        group->GetID(), camera->GetID(), "Gate", Stream::SUB_STREAM, Stream::PROTOCOL_UDP, 4));
    m_dataHub.ModifyCamera(request);
    EXPECT_TRUE(request->GetModifyRst());
    EXPECT_EQ(ErrorOf(request), ErrorPair(0, 0));
    EXPECT_EQ(request->GetPlaybackStreamType(), 0);
    EXPECT_EQ(camera->GetStreamType(), Stream::SUB_STREAM);
    EXPECT_EQ(camera->GetProtocolType(), Stream::PROTOCOL_UDP);
    // The server ID is stored as given, although this test created no server 4.
    EXPECT_EQ(camera->GetSMSID(), 4u);
    // Reads the name from the database row, so the change is shown to be saved and not merely held
    // in memory.
    EXPECT_EQ(Column("Camera", camera->GetID(), "Name"), "Gate");
}

// One refused setting fails the request with its error, and the settings after it are still stored.
TEST_F(NetworkDataHubTest, ARefusedSettingFailsTheModificationAndTheOthersStillRun)
{
    const GroupRef group = NewGroup("A");
    const CameraRef camera = Create(group, "ch1");
    // The cast makes a stream type of 6, which the camera refuses with code 3. The name, protocol
    // and server in the same request are valid.
    const Tamber::CScopedRefptr<CModifyCameraInterrupted> request(new CModifyCameraInterrupted(
        group->GetID(), camera->GetID(), "Gate", static_cast<Stream::StreamType>(6), Stream::PROTOCOL_UDP, 4));
    m_dataHub.ModifyCamera(request);
    EXPECT_TRUE(request->IsWokenUp());
    EXPECT_FALSE(request->GetModifyRst());
    EXPECT_EQ(ErrorOf(request), ErrorPair(0, 3));
    EXPECT_EQ(Column("Camera", camera->GetID(), "Name"), "Gate");
    EXPECT_EQ(camera->GetProtocolType(), Stream::PROTOCOL_UDP);
    EXPECT_EQ(camera->GetSMSID(), 4u);
}

// The request carries no playback stream type: the camera's own stays, in memory and in its row.
TEST_F(NetworkDataHubTest, ModifyCameraKeepsThePlaybackStreamType)
{
    const GroupRef group = NewGroup("A");
    const CameraRef camera = Create(group, "ch1");
    // Gives the camera a playback type that differs from the MAIN_STREAM requested below, so
    // overwriting it would show.
    ASSERT_TRUE(camera->SetPlaybackStreamType(Stream::SUB_STREAM));
    const Tamber::CScopedRefptr<CModifyCameraInterrupted> request(new CModifyCameraInterrupted(
        group->GetID(), camera->GetID(), "Gate", Stream::MAIN_STREAM, Stream::PROTOCOL_TCP, 0));
    m_dataHub.ModifyCamera(request);
    EXPECT_TRUE(request->GetModifyRst());
    EXPECT_EQ(camera->GetStreamType(), Stream::MAIN_STREAM);
    EXPECT_EQ(camera->GetPlaybackStreamType(), Stream::SUB_STREAM);
    // SUB_STREAM is stored as 1.
    EXPECT_EQ(Column("Camera", camera->GetID(), "PlaybackStreamType"), "1");
}

TEST_F(NetworkDataHubTest, ADeletionByGroupFallsBackToTheCameraID)
{
    const GroupRef first = NewGroup("A");
    const GroupRef second = NewGroup("B");
    const CameraRef camera = Create(second, "ch1");
    ASSERT_NE(camera, nullptr);
    const ID cameraID = camera->GetID();
    const ID firstID = first->GetID();
    // This overload takes two IDs and no record, so the worker gets no result back. The IDs are
    // copied out beforehand, which keeps the worker away from the group and camera objects.
    std::thread worker([this, firstID, cameraID] { m_dataHub.DeleteCamera(firstID, cameraID); });
    worker.join();
    // With no record to wake, the emptied group is the sign that the deletion ran. The request
    // named group A while the camera sat in B.
    ASSERT_TRUE(test::WaitFor([&] { return CameraIDs(second).empty(); }));
}

// Alarm inputs and regions: deleted from the given group, else from whichever group holds them.
TEST_F(NetworkDataHubTest, NodeDeletionsRunOnTheGuiThreadAndFallBackToTheNodeID)
{
    m_norv.AddAlarmInput("dev-guid", "ai", 1);
    m_norv.AddRegion("dev-guid", "rg", 1);
    const GroupRef first = NewGroup("A");
    const GroupRef second = NewGroup("B");
    std::vector<IAbstractAlarmInput*> inputs;
    std::vector<IAbstractRegion*> regions;
    ASSERT_TRUE(m_norv.CreateAlarmInputCopys(inputs, "dev-guid"));
    ASSERT_TRUE(m_norv.CreateRegionCopys(regions, "dev-guid"));
    // The input goes into the second group and the region into the first. Both deletions below
    // name the first group, so one takes the fallback and the other the direct way.
    const auto input = second->CreateAlarmInput(inputs.at(0), kEnd);
    const auto region = first->CreateRegion(regions.at(0), kEnd);
    ASSERT_TRUE(input && region);
    const ID inputID = input->GetID();
    const ID regionID = region->GetID();
    const ID firstID = first->GetID();

    std::thread worker(
        [&]
        {
            m_dataHub.DeleteAlarmInput(firstID, inputID); // it sits in the other group
            m_dataHub.DeleteRegion(firstID, regionID);
        });
    worker.join();
    EXPECT_NE(Manager()->FindAlarmInputNodeByID(inputID), nullptr); // not before the GUI thread runs
    ASSERT_TRUE(test::WaitFor(
        [&]
        {
            // The two deletions are separate calls, so both nodes must be gone before the rows are
            // counted.
            return Manager()->FindAlarmInputNodeByID(inputID) == nullptr &&
                   Manager()->FindRegionNodeByRegionID(regionID) == nullptr;
        }));
    EXPECT_EQ(RowCount("AlarmInputNode"), 0);
    EXPECT_EQ(RowCount("RegionNode"), 0);
}

} // namespace tessel
