// Starting and stopping live view, the preview states on the GUI thread, and the reconnect notices.

#include "tests/playwindow/controller/LiveView/LiveViewWorld.h"
#include "tests/support/ScopeGuard.h"
#include "tests/support/Wait.h"

#include "playwindow/controller/LiveView/LiveViewController.h"
#include "playwindow/controller/LiveView/LiveViewEvent.h"
#include "playwindow/controller/LiveView/PreviewCycleWrapper.h"

#include <Cravel/Sim.h>
#include <Pendra/PreviewICamera.h>
#include <Pendra/Sim.h>
#include <Vistrel/PublicClientController.h>
#include <Vistrel/Sim.h>

#include <QtCore/QCoreApplication>

#include <gmock/gmock.h>

#include <atomic>
#include <thread>

namespace
{
using namespace tessel;
using namespace tessel::test;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The states the controller passed on, seen after the controller's own handling of each (its connection is
// the first, and both are queued to the GUI thread).
class CPassedStates : public QObject
{
public:
    explicit CPassedStates(CLiveViewController& controller)
    {
        // Passing this object as the context makes the lambda run on the object's own thread and
        // ends the connection when the object is destroyed.
        connect(
            &controller, &CLiveViewController::SignalUpdateLiveViewState, this,
            [this](const CLiveViewEvent& event) { m_states.push_back(static_cast<int>(event.GetState())); },
            Qt::QueuedConnection);
    }
    const std::vector<int>& States() const { return m_states; }
    // Counts over the whole life of the object, so an instance has to exist before the start whose
    // states it should see.
    std::size_t Count(int state) const { return std::count(m_states.begin(), m_states.end(), state); }
    // The occurrence is counted from construction, not from this call. For the third marker the
    // caller asks for 3, and a state that has already arrived ends the wait at once.
    bool WaitFor(int state, std::size_t occurrence = 1) const
    {
        // The full qualification is needed because this member hides the free function of the same
        // name.
        return tessel::test::WaitFor([&] { return Count(state) >= occurrence; });
    }

private:
    // Filled and read on the GUI thread, so it needs no lock.
    std::vector<int> m_states;
};

// Filters the recorded notices by kind and keeps their order, which the reconnect test compares as
// well as their number.
std::vector<VistrelSim::Notice> NoticesOf(VistrelSim::NoticeKind kind)
{
    std::vector<VistrelSim::Notice> found;
    for (const VistrelSim::Notice& notice : VistrelSim::Notices())
    {
        if (notice.kind == kind)
        {
            found.push_back(notice);
        }
    }
    return found;
}

class LiveViewControllerTest : public CLiveViewWorldTest
{
};

struct StreamCase
{
    const char* name;
    int channelType;
    Device::DeviceCategory category;
    Pendra::CBasePreview::StreamType asked;
    // The stream number that must reach the library after the mapping.
    int started;
};

TEST_F(LiveViewControllerTest, StartMapsTheStreamForZeroChannelsAndCloudDevicesAndLogsStartAndStop)
{
    // A zero channel (type 3) ends up with stream 0 whatever was asked. On a cloud device sub
    // becomes 10, main 12 and third 2. When both apply, the result is 12, the same as for the
    // cloud's main stream, so the zero channel rule takes effect before the cloud rule.
    const std::vector<StreamCase> cases = {
        {"plain camera keeps its stream", 1, Device::ENCODE_DEVICE, Pendra::CBasePreview::STREAM_SUB, 1},
        {"zero channel asked for the sub stream", 3, Device::ENCODE_DEVICE, Pendra::CBasePreview::STREAM_SUB, 0},
        {"zero channel asked for the camera's choice", 3, Device::ENCODE_DEVICE, Pendra::CBasePreview::STREAM_CAMERA,
         0},
        {"cloud sub stream", 1, Device::QUELT_DEVICE, Pendra::CBasePreview::STREAM_SUB, 10},
        {"cloud main stream", 1, Device::QUELT_DEVICE, Pendra::CBasePreview::STREAM_MAIN, 12},
        {"cloud third stream", 1, Device::QUELT_DEVICE, Pendra::CBasePreview::STREAM_THIRD, 2},
        {"zero channel of a cloud device", 3, Device::QUELT_DEVICE, Pendra::CBasePreview::STREAM_SUB, 12},
    };
    CLiveViewController& controller = Controller();
    unsigned int cameraID = 100;
    for (const StreamCase& test : cases)
    {
        SCOPED_TRACE(test.name);
        // Each case gets a camera of its own, from 101 upwards, so a call or log left from another
        // case would show by its ID.
        CLiveViewCamera& camera = AddCamera(++cameraID, "Gate", 2);
        // The record is changed before the start, which reads the channel type and category to
        // choose the stream.
        camera.m_record.iChannelType = test.channelType;
        camera.m_record.eDeviceCategory = test.category;
        Journal::Clear();

        ASSERT_TRUE(controller.StartLiveView(cameraID, test.asked));
        EXPECT_EQ(controller.m_pPreview->GetPreviewCamera(), &camera);
        EXPECT_THAT(Calls("CBasePreview::StartPreview"),
                    ElementsAre(std::to_string(cameraID) + ", " + std::to_string(test.started)));
        controller.StopLiveView();
        // Stopping also releases the camera, not just the stream.
        EXPECT_EQ(controller.m_pPreview->GetPreviewCamera(), nullptr);
        // Log 200 for the start and 201 for the stop, each once and in this order.
        EXPECT_THAT(Calls("WriteLog"),
                    ElementsAre("200, " + std::to_string(cameraID), "201, " + std::to_string(cameraID)));
    }
}

TEST_F(LiveViewControllerTest, WithoutThePreviewRightNothingStartsOrBinds)
{
    AddCamera(21, "Gate", 1);
    // Right 1 guards the preview, and the controller asks for it before it binds the camera or
    // calls the library.
    m_users.Refuse(1, 21);
    CLiveViewController& controller = Controller();

    EXPECT_FALSE(controller.StartLiveView(21, Pendra::CBasePreview::STREAM_MAIN));
    EXPECT_FALSE(controller.m_pPreview->IsPreview());
    EXPECT_EQ(controller.m_pPreview->GetPreviewCamera(), nullptr);
    EXPECT_THAT(Calls("CBasePreview::StartPreview"), IsEmpty());
    // The right is asked for once, for camera 21. The refusal ends the start there.
    EXPECT_THAT(Calls("CheckRight"), ElementsAre("1, 21, 1"));
    EXPECT_THAT(LogTypes(), IsEmpty());
    // Camera 22 was never added, so there is nothing to find under this ID.
    EXPECT_FALSE(controller.StartLiveView(22, Pendra::CBasePreview::STREAM_MAIN)) << "an unknown camera";
}

TEST_F(LiveViewControllerTest, AStartTheLibraryRefusesShowsTheErrorAndKeepsTheCameraBound)
{
    CLiveViewCamera& camera = AddCamera(31, "Gate", 1);
    CLiveViewController& controller = Controller();
    // The right is granted here, so the start gets as far as the library, which then fails with
    // code 7.
    PendraSim::SetFailure(PendraSim::Operation::StartPreview, 7);

    EXPECT_FALSE(controller.StartLiveView(31, Pendra::CBasePreview::STREAM_MAIN));
    // Unlike a refused right, a failed start leaves the camera bound to the preview.
    EXPECT_EQ(controller.m_pPreview->GetPreviewCamera(), &camera);
    const std::vector<VistrelSim::Notice> errors = NoticesOf(VistrelSim::NoticeKind::LastError);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].title, QStringLiteral("Gate"));
    EXPECT_EQ(errors[0].text, QStringLiteral("starts preview failed."));
    // The detail is the text that the facade gives for module 1 and code 7, so the library's code
    // reaches the user.
    EXPECT_EQ(errors[0].detail, m_pFacade->GetErrorInfoByCode(1, 7));
    // The start log is written for a successful start only.
    EXPECT_THAT(LogTypes(), IsEmpty());
}

// A step raises a state and waits until the controller has handled it; a state the notification thread drops
// is followed by a state it passes (11), so the wait still ends.
struct EpisodeCase
{
    const char* name;
    // The states in the order they are raised, without the marker that follows each.
    std::vector<int> raised;
    std::vector<int> failedCodes; // the error code of each "Get stream failed" notice
    int reconnected;
};

TEST_F(LiveViewControllerTest, AFailureEpisodeTellsEachFailureOnceAndTheReconnectionOnce)
{
    // State 7 is told once per episode, while every 8 is told: 7, 7, 8, 8, 6 gives 107, 108, 108
    // and one reconnection. States 1 and 12 end the episode, so a 7 after them is told again. A 6
    // without a failure before it, or a second 6, tells nothing.
    const std::vector<EpisodeCase> cases = {
        {"7, 7, 8, 8, 6", {7, 7, 8, 8, 6}, {107, 108, 108}, 1},
        {"6 alone", {6}, {}, 0},
        {"a stop between failures", {7, 1, 7, 6}, {107, 107}, 1},
        {"12 ends the episode", {7, 12, 7, 6}, {107, 107}, 1},
        {"a second reconnection tells nothing", {8, 6, 6}, {108}, 1},
    };
    AddCamera(41, "Gate", 1);
    for (const EpisodeCase& test : cases)
    {
        SCOPED_TRACE(test.name);
        // A new controller for each case, so no open episode carries over from the case before.
        CLiveViewController& controller = Controller();
        CPassedStates passed(controller);
        ASSERT_TRUE(controller.StartLiveView(41, Pendra::CBasePreview::STREAM_MAIN));
        // The start's own state must have been handled before the notices are cleared; otherwise
        // it could still add to them afterwards.
        ASSERT_TRUE(passed.WaitFor(0));
        VistrelSim::Reset();
        std::size_t markers = 0;
        for (const int state : test.raised)
        {
            Pendra::CPreviewObserver::Param param;
            param.state = state;
            param.errorModule = 1;
            // Makes the code show which state caused a notice: state 7 gives 107 and state 8 gives
            // 108.
            param.errorCode = 100 + state;
            ASSERT_EQ(PendraSim::RaiseState(41, param), 1);
            // The marker. States arrive in the order they are raised, so once this one has been
            // seen, the state before it has been handled or dropped.
            param.state = 11;
            ASSERT_EQ(PendraSim::RaiseState(41, param), 1);
            // The observer counts all markers since it was made, so the wanted number grows by one
            // with each step.
            ASSERT_TRUE(passed.WaitFor(11, ++markers));
        }
        std::vector<QString> expected;
        for (const int code : test.failedCodes)
        {
            expected.push_back(m_pFacade->GetErrorInfoByCode(1, code));
        }
        std::vector<QString> shown;
        for (const VistrelSim::Notice& notice : NoticesOf(VistrelSim::NoticeKind::LastError))
        {
            EXPECT_EQ(notice.title, QStringLiteral("Gate"));
            EXPECT_EQ(notice.text, QStringLiteral("Get stream failed, begin reconnect."));
            shown.push_back(notice.detail);
        }
        // Comparing the whole lists checks the number, the order and the codes of the failures at
        // once.
        EXPECT_EQ(shown, expected);
        const std::vector<VistrelSim::Notice> reconnected = NoticesOf(VistrelSim::NoticeKind::NoticeAndEvent);
        ASSERT_EQ(reconnected.size(), static_cast<std::size_t>(test.reconnected));
        if (test.reconnected > 0)
        {
            // The camera name stands directly before the text, with no space between: "Gate" and
            // "Reconnect successful."
            EXPECT_EQ(reconnected[0].text, QStringLiteral("GateReconnect successful."));
        }
        DeleteController();
    }
}

TEST_F(LiveViewControllerTest, StoppingDuringACycleStopsTheCycleWithoutAStopPreviewLog)
{
    for (unsigned int id = 51; id <= 53; ++id)
    {
        CLiveViewCamera& camera = AddCamera(id, "Cycle " + std::to_string(id), static_cast<int>(id - 50));
        // All three cameras share group 9, the ID by which the cycle's log names them.
        camera.m_record.uiGroupID = 9;
        camera.m_record.strGroupName = "Yard";
    }
    CLiveViewController& controller = Controller();
    std::vector<int> cycleStates;
    QObject::connect(&controller, &CLiveViewController::SignalUpdateCycleState,
                     [&](CLiveViewController::CycleState state) { cycleStates.push_back(state); });
    ASSERT_TRUE(controller.StartCycle({51, 52, 53}, Pendra::CBasePreview::STREAM_SUB, 5));
    // Drops what starting the cycle wrote, so the list below holds the stop alone.
    Journal::Clear();

    controller.StopLiveView();
    // State 1 came from the start and 0 from the stop, each once.
    EXPECT_THAT(cycleStates, ElementsAre(1, 0));
    // Log 207 carries the group ID instead of a camera ID, and no 201 stands beside it: the stop
    // counts as the end of the cycle, not of a preview.
    EXPECT_THAT(Calls("WriteLog"), ElementsAre("207, 9"));
    EXPECT_FALSE(controller.m_pCycle->IsCycle());
    EXPECT_FALSE(controller.m_pPreview->IsPreview());
}

TEST_F(LiveViewControllerTest, DestroyingTheControllerWhileTheLibraryDeliversIsSafe)
{
    AddCamera(61, "Gate", 1);
    for (int round = 0; round < 5; ++round)
    {
        SCOPED_TRACE(round);
        CLiveViewController& controller = Controller(round % 2 == 0);
        ASSERT_TRUE(controller.StartLiveView(61, Pendra::CBasePreview::STREAM_MAIN));
        // Both variables are shared between the test's thread and the raising thread, so they are
        // atomic.
        std::atomic<bool> stop{false};
        std::atomic<int> raised{0};
        std::thread raiser(
            [&]
            {
                Pendra::CPreviewObserver::Param param;
                while (!stop)
                {
                    for (const int state : {7, 8, 6, 11})
                    {
                        param.state = state;
                        PendraSim::RaiseState(61, param);
                        ++raised;
                    }
                }
            });
        // Joins the thread on an early return from a failed ASSERT too. Destroying a std::thread
        // that is still joinable would end the whole program.
        CScopeGuard join(
            [&]
            {
                stop = true;
                raiser.join();
            });
        // Each turn of the loop raises four states, so more than 200 means over fifty turns: the
        // deliveries are well under way before the controller goes.
        ASSERT_TRUE(WaitFor([&] { return raised > 200; }));
        // The stop flag is still false here, so states keep coming while the controller is being
        // destroyed.
        DeleteController();
        // Ends the thread before the round is over, since it uses this round's local variables.
        join.Undo();
        // Handles what was queued to the GUI thread before the deletion, now that the controller
        // is gone.
        QCoreApplication::processEvents();
    }
}
struct StreamKeyCase
{
    const char* name;
    std::string deviceKey; // empty: the device checks no key
    // The expected result: true stands for a rejected key, not for a passed check.
    bool rejected;
};

TEST_F(LiveViewControllerTest, TheStreamKeyCheckIsTrueOnlyWhenTheDeviceRejectsTheStoredKey)
{
    const std::vector<StreamKeyCase> cases = {
        {"no key checking", "", false},
        {"the stored key", "abc123", false},
        {"another key", "zzz999", true},
    };
    CLiveViewCamera& camera = AddCamera(81, "Gate", 1);
    // The stored key stays the same in all cases; only the key on the device's side changes.
    camera.m_record.strStreamKey = "abc123";
    CLiveViewController& controller = Controller();
    for (const StreamKeyCase& test : cases)
    {
        SCOPED_TRACE(test.name);
        // The key is set for the recorder's address and port, where the check looks for the
        // device.
        CravelSim::SetStreamKey(kRecorderAddress, kPort, test.deviceKey);
        EXPECT_EQ(controller.GetCheckInfo(&camera), test.rejected);
    }
    // Takes the last case's key away again, so that it does not affect later tests.
    CravelSim::Reset();
}
} // namespace
