// The camera playback controller over the simulated playback: its limits, failures, logs, the restore of a
// saved status, extra display windows, the stream-key notices and its clean end while the library reports.

#include "tests/playwindow/controller/Playback/PlaybackControllerWorld.h"
#include "tests/support/ScopeGuard.h"
#include "tests/support/Wait.h"

#include "playwindow/controller/Playback/AbstractCameraPlaybackDelegate.h"
#include "playwindow/controller/Playback/EventPlaybackDelegate.h"
#include "playwindow/controller/Playback/PlaybackAbilityManager.h"
#include "playwindow/controller/Playback/PlaybackRemoteEvent.h"

#include "playwindow/ui/CustomCaptureDialog.h"
#include "playwindow/ui/PlaybackMenuManager.h"

#include <Cravel/Sim.h>
#include <DaxoSDK/DaxoSDK.h>
#include <DaxoSDK/Sim.h>
#include <Journal/Journal.h>
#include <OxelGUIToolkit/Action.h>
#include <OxelGUIToolkit/MultiPairData.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/RegExpValidator.h>
#include <OxelGUIToolkit/Sim.h>
#include <Rekmo/AdditionDataInfo.h>
#include <Rekmo/PlaybackCamera.h>
#include <Rekmo/Sim.h>
#include <Vistrel/Sim.h>
#include <Vistrel/SystemStatusMonitor.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QFileInfo>
#include <QtCore/QPointer>
#include <QtWidgets/QLineEdit>

#include <atomic>
#include <functional>

namespace tessel::test
{
namespace
{
using OxelPlayWindow::CBaseCameraPlaybackController;
using OxelPlayWindow::CPlaybackAbilityManager;
using OxelPlayWindow::CPlaybackRemoteEvent;
using OxelPlayWindow::PlaybackStatus;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

// Drives a camera playback controller through its public calls and through notices sent by a
// simulated library, then checks what reached the user, the log and the library. Commands go from
// the test through the controller to the simulation, which records each call in the Journal and
// each message in VistrelSim; the controller's signals are gathered in CControllerReports. Both
// records keep growing until cleared, so a step that compares a whole list first calls
// Journal::Clear or VistrelSim::Reset. Library notices arrive later than the call that caused
// them, so a test waits for the matching report before it reads the log or the restored state.
// Notices passed straight to OnPlaybackEvent are handled within that call and need no wait.
constexpr long kFromTheEnd = 4294967295L;

// Copies the matching notices in the order they were shown, so callers can compare the result with
// an ordered list. Nothing is removed from the record: a second call returns the same notices plus
// newer ones, and an empty result means none was shown since the last reset.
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

// Narrows NoticesOf to the message text for checks that need neither title nor detail. Order and
// duplicates are kept, so ElementsAre with one text also proves that the message was shown once.
std::vector<QString> TextsOf(VistrelSim::NoticeKind kind)
{
    std::vector<QString> texts;
    for (const VistrelSim::Notice& notice : NoticesOf(kind))
    {
        texts.push_back(notice.text);
    }
    return texts;
}

// Builds the argument text under which the journal keeps a WriteLog call, so the comma and the
// blank must match it exactly: type 806 with camera 7 gives "806, 7". The tests below find 802
// after a start, 803 after a stop and 806 after a snapshot.
std::string Log(int type, unsigned int cameraID)
{
    return std::to_string(type) + ", " + std::to_string(cameraID);
}

// Forward from `time` at the slowest speed, so that the files do not end while the test looks, once the
// controller has handled the start.
bool PlaysSlowlyFrom(CBaseCameraPlaybackController& controller, const CControllerReports& reports, long time)
{
    // The chain stops at the first failure, so a refused start returns false without waiting for a
    // notice that will not come. The wait is met by a single start report, which is why the tests
    // call this for the first start of a fresh `reports`; later starts are awaited by their count.
    return controller.StartSequencePlayback(time) && controller.SetSpeedTo(-4) &&
           WaitFor([&] { return reports.Has(CPlaybackRemoteEvent::PLAYBACK_STARTED); });
}

// The register is shared by all controllers in the process, so a way out that forgot to empty it
// would block reverse playback in every other window. The test first shows that one reverse
// playback fills it, then leaves reverse playback in four ways, and finally lets the second
// controller take the place.
TEST_F(CPlaybackControllerTest, OneReversePlaybackInTheClientAndTheRegisterIsEmptiedOnEveryWayOut)
{
    CPlaybackAbilityManager* reverseRegister = CPlaybackAbilityManager::Instance();
    auto first = Controller();
    auto second = Controller();
    CControllerReports firstReports(*first);

    // Nothing is awaited before the register is read below: the place must be taken within the
    // call itself, or a second window could slip in before the library's start notice arrives.
    ASSERT_TRUE(first->StartReversePlayback(kFromTheEnd, false));
    ASSERT_TRUE(first->SetSpeedTo(-4));
    EXPECT_TRUE(reverseRegister->IsMaxReversePlayback());
    EXPECT_FALSE(second->StartReversePlayback(kFromTheEnd, false));
    EXPECT_THAT(TextsOf(VistrelSim::NoticeKind::Notice), ElementsAre("No more reverse play allowed."));
    EXPECT_FALSE(second->IsPlayback());

    // One way for a reverse playback to end. The rows run in order on the same controller, and the
    // last one destroys it, so a new row has to go before that one.
    struct WayOut
    {
        const char* name;
        std::function<void()> run;
    };
    const WayOut ways[] = {
        {"the operator stops", [&] { first->StopPlayback(); }},
        {"the library stops (state 5)",
         [&]
         {
             // Stopping the library's playback directly bypasses the controller's own
             // StopPlayback, so the register can be emptied only by handling the notice. The count
             // is 2 because the operator's stop in the row before has already reported the first.
             first->GetPlayback()->StopPlayback(false, 0, 0);
             ASSERT_TRUE(WaitFor([&] { return firstReports.Count(CPlaybackRemoteEvent::PLAYBACK_STOPPED) == 2; }));
         }},
        {"the files end (state 6)",
         [&]
         {
             // The loop has just set the slowest speed, at which the files would not end in time;
             // speed 4 lets them run out so that the library reports the end by itself.
             ASSERT_TRUE(first->GetPlayback()->SetSpeedTo(4));
             ASSERT_TRUE(Handled(firstReports, CPlaybackRemoteEvent::PLAYBACK_COMPLETE));
         }},
        {"the controller goes", [&] { first.reset(); }},
    };
    for (const WayOut& way : ways)
    {
        SCOPED_TRACE(way.name);
        // Set only by the row that destroys the controller. With that row last the loop is over
        // anyway; the check keeps a row placed after it from using a null controller.
        if (first == nullptr)
        {
            break;
        }
        // In the first round the reverse playback from the top of the test is still running, and a
        // second start is not needed. Later rounds find it ended by the row before and start it
        // again.
        if (!first->IsReversePlayback())
        {
            ASSERT_TRUE(first->StartReversePlayback(kFromTheEnd, false));
        }
        // The slowest speed: the files do not end on their own while the test looks.
        ASSERT_TRUE(first->SetSpeedTo(-4));
        ASSERT_TRUE(Handled(firstReports, CPlaybackRemoteEvent::PLAYBACK_STARTED));
        EXPECT_TRUE(reverseRegister->IsMaxReversePlayback());
        way.run();
        // Read straight after the way out, with no further wait: each row returns only when its
        // stop has been handled or the controller is destroyed.
        EXPECT_FALSE(reverseRegister->IsMaxReversePlayback());
    }
    // The proof from the other side: the controller refused at the beginning may now play in
    // reverse, so the empty register is also what a start consults.
    EXPECT_TRUE(second->StartReversePlayback(kFromTheEnd, false));
    second->StopPlayback();
}

// A library thread is held inside the controller's notice while the controller is destroyed: the destructor
// waits for it and no notice reaches the controller afterwards.
TEST_F(CPlaybackControllerTest, ADestroyedControllerWaitsForANoticeInProgressAndReturnsCleanly)
{
    // Which thread gets ahead differs from run to run, so the same race is tried three times, each
    // with a new controller and new flags.
    for (int round = 0; round < 3; ++round)
    {
        SCOPED_TRACE(round);
        auto controller = Controller();
        // The flags are shared between the library's thread and the test's, hence atomic. Their
        // order is the test: `inside` says a notice is being held, `destroying` lets it go, `gone`
        // is set once the destructor has returned, and `afterward` counts notices that came later
        // than that.
        std::atomic<bool> inside{false};
        std::atomic<bool> destroying{false};
        std::atomic<bool> gone{false};
        std::atomic<int> afterward{0};
        QObject receiver;
        // With a direct connection the lambda runs in the thread that emits the signal. A queued
        // one would run it in the test's thread, which is about to block in the destructor, and no
        // library thread would be held at all.
        QObject::connect(
            controller.get(), &CBaseCameraPlaybackController::SignalPlaybackEvent, &receiver,
            [&](const CPlaybackRemoteEvent&)
            {
                if (gone)
                {
                    ++afterward;
                }
                inside = true;
                // Held until the controller's end has begun: never waits on the GUI thread's events.
                while (!destroying)
                {
                    std::this_thread::yield();
                }
            },
            Qt::DirectConnection);
        // An ASSERT that fails below leaves the round early while a library thread may still spin
        // on `destroying`. This guard is declared after the controller, so it runs before the
        // controller's destructor and releases that thread; otherwise the destructor would wait
        // for it forever.
        CScopeGuard release([&] { destroying = true; });
        ASSERT_TRUE(controller->StartSequencePlayback(m_tBegin));
        ASSERT_TRUE(WaitFor([&] { return inside.load(); }));
        // Must be set before the reset: the destructor waits for the held notice, and that notice
        // waits for this flag. In the opposite order the two would wait for each other.
        destroying = true;
        // The end stops the playback first, so its stop notice may still be delivered before it returns.
        controller.reset();
        gone = true;
        // Events queued for the test's thread before the controller went are delivered here, so a
        // late notice that was only waiting in the queue would be counted as well.
        QCoreApplication::processEvents();
        EXPECT_EQ(afterward.load(), 0);
    }
}

// One attempt that must be turned down before the library is asked. A row has either a refused
// right or a lack of space, never both, so the check knows which reason to look for.
struct RefusalCase
{
    const char* name;
    int refusedRight; // 0: none
    bool shortOfSpace;
    std::function<bool(CBaseCameraPlaybackController&)> run;
    // The journal name of the call that must not appear. Both kinds of snapshot end in the
    // library's "Snapshot", so they share it.
    const char* libraryCall;
};

// Each row expects two things: the call returns false, and the library was never asked. For lack
// of space the user is told; for a missing right the test looks for the right check in the
// journal, which shows that the refusal came from there.
TEST_F(CPlaybackControllerTest, RefusedRightsAndTooLittleSpaceStopSnapshotsAndClipsBeforeTheLibrary)
{
    auto* monitor = OxelGUIToolkit::CObjectSingleton<CSystemStatusMonitor>::Instance();
    // The monitor is a process-wide object, and its paths and space reader must not leak into
    // other tests. Declared before the controller, the guard runs after the controller is gone, so
    // the controller never outlives the monitor it asks.
    CScopeGuard dropMonitor([] { delete OxelGUIToolkit::CObjectSingleton<CSystemStatusMonitor>::Current(); });
    monitor->SetSnapshotPath(PathOf("capture"));
    monitor->SetRecordPath(PathOf("video"));
    const auto snapshot = [](CBaseCameraPlaybackController& controller) { return controller.Snapshot(); };
    const auto custom = [](CBaseCameraPlaybackController& controller) { return controller.CustomSnapshot(); };
    const auto clip = [](CBaseCameraPlaybackController& controller) { return controller.StartClips(); };
    const std::vector<RefusalCase> cases = {
        {"snapshot without right 3", 3, false, snapshot, "Snapshot"},
        {"custom snapshot without right 3", 3, false, custom, "Snapshot"},
        {"snapshot without space", 0, true, snapshot, "Snapshot"},
        {"custom snapshot without space", 0, true, custom, "Snapshot"},
        {"clip without right 9", 9, false, clip, "StartClips"},
        {"clip without space", 0, true, clip, "StartClips"},
    };
    auto controller = Controller();
    CControllerReports reports(*controller);
    ASSERT_TRUE(controller->StartSequencePlayback(m_tBegin));
    // Held still, the playback cannot run out of files during the six rows; with nothing playing a
    // refusal would prove nothing about rights or space.
    ASSERT_TRUE(controller->Pause(true));
    for (const RefusalCase& test : cases)
    {
        SCOPED_TRACE(test.name);
        // Rights refused for the row before stay refused until granted again. Without this, the
        // rows about space would fail for the missing right instead.
        m_rights.GrantAll();
        if (test.refusedRight != 0)
        {
            m_rights.Refuse(test.refusedRight);
        }
        // The reader replaces the real disk, so the result does not depend on the machine: 0 when
        // the row is short of space, otherwise 2 to the power of 40, far above what a picture or
        // clip needs.
        monitor->SetFreeSpaceReader([&](const QString&) -> qint64 { return test.shortOfSpace ? 0 : 1LL << 40; });
        VistrelSim::Reset();
        Journal::Clear();
        EXPECT_FALSE(test.run(*controller));
        EXPECT_THAT(Calls(test.libraryCall), IsEmpty());
        if (test.shortOfSpace)
        {
            EXPECT_THAT(TextsOf(VistrelSim::NoticeKind::NoticeAndEvent), ElementsAre("Insufficient HDD space."));
        }
        else
        {
            // For the first row the text is "3, 101, 1". Contains is used because other rights may
            // be checked on the way.
            EXPECT_THAT(Calls("CheckRight"), Contains(std::to_string(test.refusedRight) + ", 101, 1"));
        }
    }
    EXPECT_FALSE(controller->IsClips());
    controller->StopPlayback();
}

// Follows one playback from start to stop and clears the journal between steps, so each
// ElementsAre holds exactly the rows of one step. The waits come before the checks because rows
// may be written only when the library's notice is handled.
TEST_F(CPlaybackControllerTest, StartStopSnapshotAndClipAreLoggedWithTheirCamera)
{
    auto controller = Controller();
    CControllerReports reports(*controller);
    ASSERT_TRUE(controller->StartSequencePlayback(m_tBegin));
    ASSERT_TRUE(controller->SetSpeedTo(-4)); // the files must not end before the test stops them
    ASSERT_TRUE(Handled(reports, CPlaybackRemoteEvent::PLAYBACK_STARTED));
    EXPECT_THAT(Calls("WriteLog"), ElementsAre(Log(802, kCameraID)));

    Journal::Clear();
    ASSERT_TRUE(controller->Snapshot());
    const QString picture = QString::fromStdString(controller->GetLastSnapshotPath());
    EXPECT_THAT(TextsOf(VistrelSim::NoticeKind::Snapshot), ElementsAre(picture));
    ASSERT_TRUE(Handled(reports, CPlaybackRemoteEvent::PLAYBACK_SNAPSHOT_SAVED));
    // The picture passes the controller twice, once when it is taken and once when the library
    // reports it saved. Waiting for the report first is what makes a second row visible here.
    EXPECT_THAT(Calls("WriteLog"), ElementsAre(Log(806, kCameraID))) << "one row for one snapshot";
    // A picture the library saves on its own is logged when it tells of it.
    Journal::Clear();
    // The notice comes without a Snapshot call before it, so there is no earlier row and the
    // notice itself must write one. Together with the check above this fixes the rule: one row for
    // each picture, whoever asked for it.
    RekmoSim::NotifyPlaybacks(16);
    // Waits for two reports, because the snapshot taken above has already given the first; waiting
    // for just one would return at once, before the new notice is handled.
    ASSERT_TRUE(WaitFor([&] { return reports.Count(CPlaybackRemoteEvent::PLAYBACK_SNAPSHOT_SAVED) == 2; }));
    EXPECT_THAT(Calls("WriteLog"), ElementsAre(Log(806, kCameraID)));

    ASSERT_TRUE(controller->StartClips());
    EXPECT_FALSE(controller->StartClips()) << "a clip runs already";
    ASSERT_TRUE(Handled(reports, CPlaybackRemoteEvent::PLAYBACK_CLIP_STARTED));
    // Cleared after the clip's start was handled, so both rows checked below, 807 and 808, are
    // written between the stop and the saved notice and none at the start.
    Journal::Clear();
    controller->StopClips();
    ASSERT_TRUE(Handled(reports, CPlaybackRemoteEvent::PLAYBACK_CLIP_SAVED));
    EXPECT_THAT(Calls("WriteLog"), ElementsAre(Log(807, kCameraID), Log(808, kCameraID)));
    std::string clip;
    // Keeps the path of the last saved clip among all events so far. If none was saved it stays
    // empty, and the check below would then look for an empty notice text.
    for (const CPlaybackRemoteEvent& event : reports.Events())
    {
        if (event.GetObservableState() == CPlaybackRemoteEvent::PLAYBACK_CLIP_SAVED)
        {
            clip = event.GetVideoFilePath();
        }
    }
    // Contains rather than ElementsAre: the notices have not been reset since the test began, so
    // others may stand beside the clip's path.
    EXPECT_THAT(TextsOf(VistrelSim::NoticeKind::Notice), Contains(QString::fromStdString(clip)));

    Journal::Clear();
    controller->StopPlayback();
    ASSERT_TRUE(Handled(reports, CPlaybackRemoteEvent::PLAYBACK_STOPPED));
    EXPECT_THAT(Calls("WriteLog"), ElementsAre(Log(803, kCameraID)));
}

// The operator takes a second snapshot before the library has told of the first: still one row each.
TEST_F(CPlaybackControllerTest, TwoSnapshotsInQuickSuccessionAreLoggedOnceEach)
{
    auto controller = Controller();
    CControllerReports reports(*controller);
    ASSERT_TRUE(PlaysSlowlyFrom(*controller, reports, m_tBegin));
    Journal::Clear();
    ASSERT_TRUE(controller->Snapshot());
    ASSERT_TRUE(controller->Snapshot());
    // Both saved notices have to be handled before the rows are counted, or an extra row written
    // by the second notice would be missed.
    ASSERT_TRUE(WaitFor([&] { return reports.Count(CPlaybackRemoteEvent::PLAYBACK_SNAPSHOT_SAVED) == 2; }));
    EXPECT_THAT(Calls("WriteLog"), ElementsAre(Log(806, kCameraID), Log(806, kCameraID)));
    controller->StopPlayback();
}

// One controller call, the library call it depends on and the text shown when the library refuses
// it.
struct FailureCase
{
    const char* name;
    // The library's name for the call, which can differ from the controller's method: Fast goes
    // through "SetSpeedTo".
    const char* refusedCall;
    std::function<bool(CBaseCameraPlaybackController&)> run;
    const char* message;
};

// The rows share one running playback, so each must leave it unchanged. The four state checks in
// the loop see to that: a refused Pause that still marked the controller as paused would fail
// there and would also disturb the rows after it.
TEST_F(CPlaybackControllerTest, RefusedLibraryCallsShowTheirMessageWithTheErrorAndTheCameraName)
{
    const std::vector<FailureCase> cases = {
        {"pause", "Pause", [](CBaseCameraPlaybackController& c) { return c.Pause(true); }, "Playback failed!"},
        {"faster", "SetSpeedTo", [](CBaseCameraPlaybackController& c) { return c.Fast(); }, "Playback failed!"},
        {"single frame", "Frame", [](CBaseCameraPlaybackController& c) { return c.Frame(); }, "Playback failed!"},
        {"seek", "SetPlaybackTime", [&](CBaseCameraPlaybackController& c) { return c.SetPlaybackTime(m_tBegin + 1); },
         "Playback failed!"},
        {"snapshot", "Snapshot", [](CBaseCameraPlaybackController& c) { return c.Snapshot(); }, "Snapshot failed!"},
        {"clip", "StartClips", [](CBaseCameraPlaybackController& c) { return c.StartClips(); },
         "start recording failed."},
        {"sound", "OpenSound", [](CBaseCameraPlaybackController& c) { return c.OpenSound(); }, "open sound failed."},
        {"volume", "SetVolume", [](CBaseCameraPlaybackController& c) { return c.SetVolume(9); }, "set volume failed."},
    };
    auto controller = Controller();
    CControllerReports reports(*controller);
    ASSERT_TRUE(controller->StartSequencePlayback(m_tBegin));
    ASSERT_TRUE(controller->SetSpeedTo(-4)); // the files must not end while the cases run
    for (const FailureCase& test : cases)
    {
        SCOPED_TRACE(test.name);
        // Gives each row an empty record, so that exactly one error proves the failure was shown
        // once and not repeated from the row before.
        VistrelSim::Reset();
        RekmoSim::RefusePlaybackCall(test.refusedCall, DaxoSim::kErrorParameter);
        EXPECT_FALSE(test.run(*controller));
        // An error code of 0 lifts the refusal. It is lifted before the checks so that an ASSERT
        // that ends the test does not leave the call refused.
        RekmoSim::RefusePlaybackCall(test.refusedCall, 0);
        const std::vector<VistrelSim::Notice> errors = NoticesOf(VistrelSim::NoticeKind::LastError);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors[0].title, "Hall");
        EXPECT_EQ(errors[0].text, test.message);
        // The detail carries the library's error. Its wording is not fixed here, only that it is
        // there beside the controller's own message.
        EXPECT_FALSE(errors[0].detail.isEmpty());
        EXPECT_FALSE(controller->IsPause());
        EXPECT_FALSE(controller->IsFrame());
        EXPECT_FALSE(controller->IsClips());
        EXPECT_FALSE(controller->IsOpenSound());
    }
    controller->StopPlayback();

    // The start is tried on its own after the stop, because a controller that already plays
    // forward turns down a second start without asking the library.
    VistrelSim::Reset();
    RekmoSim::RefusePlaybackCall("StartSequencePlayback", DaxoSim::kErrorParameter);
    EXPECT_FALSE(controller->StartSequencePlayback(m_tBegin));
    ASSERT_EQ(NoticesOf(VistrelSim::NoticeKind::LastError).size(), 1u);
    EXPECT_EQ(NoticesOf(VistrelSim::NoticeKind::LastError)[0].text, "Playback failed!");
}

// The device drops out while the playback runs, and nobody calls StopPlayback. The controller must
// still leave the playing state and write the same stop row, 803, as it does for the operator.
TEST_F(CPlaybackControllerTest, ALostDeviceShowsPlaybackFailedAndStopsAsTheOperatorWould)
{
    auto controller = Controller();
    CControllerReports reports(*controller);
    ASSERT_TRUE(controller->StartSequencePlayback(m_tBegin));
    ASSERT_TRUE(Handled(reports, CPlaybackRemoteEvent::PLAYBACK_STARTED));
    // Removes the row of the start, 802, so that the list below holds only what the lost device
    // caused.
    Journal::Clear();
    ASSERT_TRUE(DaxoSim::SetOnline(kAddress, kPort, false));
    ASSERT_TRUE(Handled(reports, CPlaybackRemoteEvent::PLAYBACK_FAILED));
    const std::vector<VistrelSim::Notice> errors = NoticesOf(VistrelSim::NoticeKind::LastError);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].title, "Hall");
    EXPECT_EQ(errors[0].text, "Playback failed!");
    EXPECT_THAT(Calls("WriteLog"), ElementsAre(Log(803, kCameraID)));
    EXPECT_FALSE(controller->IsPlayback());
}

// A saved forward playback, paused at `time` at that speed.
PlaybackStatus PausedAt(long time, int speed)
{
    // The other fields keep their defaults, and the tests set them on the returned copy, for
    // example bReverse and bClips for a saved reverse playback with a clip.
    PlaybackStatus status;
    status.bPlaying = true;
    status.bPause = true;
    status.tOSDTime = time;
    status.iPlaySpeed = speed;
    return status;
}

// RevertPlayback starts the playback, but speed and pause can be set only once the library has it
// running. The saved status therefore waits in the controller until a notice comes: the start's,
// which sleeps first, or the next file's, which does not. The test takes both paths.
TEST_F(CPlaybackControllerTest, ARestoredPauseWaitsOnlyWhenThePlaybackStartsAndASpeedOfZeroIsLeftAlone)
{
    auto controller = Controller();
    CControllerReports reports(*controller);
    // Speed 0 is the case to leave alone, so no SetSpeedTo may appear in the order checked below.
    PlaybackStatus status = PausedAt(m_tBegin + 1, 0);
    ASSERT_TRUE(controller->RevertPlayback(status));
    ASSERT_TRUE(WaitFor([&] { return controller->IsPause(); }));
    std::vector<std::string> order;
    // The journal also holds the start and other calls. Only the three names that matter are kept,
    // in their order, which shows that the sleep comes before the pause and that no speed was set.
    for (const Journal::Entry& entry : Journal::Entries())
    {
        if (entry.name == "ZUX_Sleep" || entry.name == "Pause" || entry.name == "SetSpeedTo")
        {
            order.push_back(entry.name + " " + entry.args);
        }
    }
    EXPECT_THAT(order, ElementsAre("ZUX_Sleep 200", "Pause 1"));
    controller->StopPlayback();

    // The next file runs the restore at once, speed first.
    ASSERT_TRUE(Handled(reports, CPlaybackRemoteEvent::PLAYBACK_STOPPED));
    Journal::Clear();
    status.iPlaySpeed = 2;
    ASSERT_TRUE(controller->RevertPlayback(status));
    // Called in the test's own thread straight after the start, before the start's queued notice
    // can be handled. So this event finds the waiting status first and applies it inside the call,
    // which is why the next two checks need no wait.
    controller->OnPlaybackEvent(CPlaybackRemoteEvent(CPlaybackRemoteEvent::PLAYBACK_NEXT_FILE));
    EXPECT_TRUE(controller->IsPause());
    EXPECT_EQ(controller->GetPlaybackSpeed(), 2);
    // The second start notice is let through on purpose: had the status not been used up, it would
    // sleep and restore again. The single "2" in the SetSpeedTo calls below shows the restore ran
    // once.
    ASSERT_TRUE(WaitFor([&] { return reports.Count(CPlaybackRemoteEvent::PLAYBACK_STARTED) == 2; }));
    EXPECT_THAT(Calls("ZUX_Sleep"), IsEmpty()) << "the restore is done before the start's notice";
    EXPECT_THAT(Calls("SetSpeedTo"), ElementsAre("2"));
    controller->StopPlayback();
}

// A restore whose playback the library refuses to start has nothing to restore onto: it says so, and the
// operator's next playback starts as he asks, not paused by the saved status.
TEST_F(CPlaybackControllerTest, ARestoreTheLibraryRefusesToStartIsDroppedAndSaysSo)
{
    auto controller = Controller();
    CControllerReports reports(*controller);
    PlaybackStatus status = PausedAt(m_tBegin + 1, 2);
    // The record ability is the part of the status that does not depend on a running playback, so
    // it is expected back even though the start fails. The value 2 serves to recognise it.
    status.stRecordAbility.placeType = 2;
    RekmoSim::RefusePlaybackCall("StartSequencePlayback", DaxoSim::kErrorConnect);
    // Clears the journal so that a SetPlaybackTime found below could only come from this restore.
    Journal::Clear();
    EXPECT_FALSE(controller->RevertPlayback(status));
    RekmoSim::RefusePlaybackCall("StartSequencePlayback", 0);
    EXPECT_THAT(TextsOf(VistrelSim::NoticeKind::LastError), ElementsAre("Playback failed!"))
        << "the refused start is told once, and no seek follows it";
    EXPECT_THAT(Calls("SetPlaybackTime"), IsEmpty());
    EXPECT_EQ(controller->GetRecordAbility().placeType, 2) << "the saved ability is still handed back";

    Journal::Clear();
    // The refusal is lifted by now, so this start succeeds and its notice would trigger any
    // restore still waiting.
    ASSERT_TRUE(controller->StartSequencePlayback(m_tBegin));
    ASSERT_TRUE(Handled(reports, CPlaybackRemoteEvent::PLAYBACK_STARTED));
    EXPECT_FALSE(controller->IsPause());
    EXPECT_THAT(Calls("ZUX_Sleep"), IsEmpty());
    EXPECT_THAT(Calls("Pause"), IsEmpty());
    EXPECT_THAT(Calls("SetSpeedTo"), IsEmpty());
    controller->StopPlayback();
}

// What a playing controller saves comes back when the saved playback starts again: its speed, clip, sound
// and volume, its step with other windows, and single frames.
TEST_F(CPlaybackControllerTest, ASavedPlaybackComesBackAsItWasWhenItStartsAgain)
{
    auto controller = Controller();
    CControllerReports reports(*controller);
    ASSERT_TRUE(PlaysSlowlyFrom(*controller, reports, m_tBegin));
    ASSERT_TRUE(controller->OpenSound());
    ASSERT_TRUE(controller->SetVolume(777));
    ASSERT_TRUE(controller->StartClips());
    controller->Synchronize(true);
    PlaybackStatus saved;
    controller->GetLastPlaybackStatus(saved);
    EXPECT_TRUE(saved.bPlaying);
    EXPECT_FALSE(saved.bReverse);
    EXPECT_TRUE(saved.bSynchronize);
    EXPECT_TRUE(saved.bClips);
    EXPECT_TRUE(saved.bOpenSound);
    EXPECT_EQ(saved.usVolume, 777);
    EXPECT_EQ(saved.iPlaySpeed, -4);
    // A lower bound only, since the playback keeps running between the start and the saving.
    EXPECT_GE(saved.tOSDTime, m_tBegin);

    controller->StopPlayback();
    // The step with other windows survives a stop, so it is switched off by hand. Otherwise the
    // check after the restore would find the old setting rather than the restored one.
    controller->Synchronize(false);
    ASSERT_TRUE(Handled(reports, CPlaybackRemoteEvent::PLAYBACK_STOPPED));
    ASSERT_TRUE(controller->RevertPlayback(saved));
    // Speed, clip and sound come back with the start's notice, so they are read only after the
    // second start has been handled.
    ASSERT_TRUE(WaitFor([&] { return reports.Count(CPlaybackRemoteEvent::PLAYBACK_STARTED) == 2; }));
    EXPECT_EQ(controller->GetPlaybackSpeed(), -4);
    EXPECT_TRUE(controller->IsClips());
    EXPECT_TRUE(controller->IsOpenSound());
    EXPECT_EQ(controller->GetVolume(), 777);
    EXPECT_TRUE(controller->IsSynchronize());
    EXPECT_FALSE(controller->IsFrame());
    controller->StopClips();
    controller->StopPlayback();
    controller->Synchronize(false);

    ASSERT_TRUE(WaitFor([&] { return reports.Count(CPlaybackRemoteEvent::PLAYBACK_STOPPED) == 2; }));
    // Only playing, single frame and the time are set here. That clip and sound are off after this
    // restore is what the defaults ask for, although the restore before it turned both on.
    PlaybackStatus frame;
    frame.bPlaying = true;
    frame.bFrame = true;
    frame.tOSDTime = m_tBegin + 1;
    ASSERT_TRUE(controller->RevertPlayback(frame));
    ASSERT_TRUE(WaitFor([&] { return reports.Count(CPlaybackRemoteEvent::PLAYBACK_STARTED) == 3; }));
    EXPECT_TRUE(controller->IsFrame());
    EXPECT_FALSE(controller->IsSynchronize());
    EXPECT_FALSE(controller->IsClips());
    EXPECT_FALSE(controller->IsOpenSound());
    controller->StopPlayback();
}

// A playback already running as saved reports no new start: the status is applied to it at once. A turn the
// library refuses restores nothing, and leaves nothing for the operator's own next start.
TEST_F(CPlaybackControllerTest, ARestoreOntoARunningPlaybackTakesEffectAtOnceOrNotAtAll)
{
    auto controller = Controller();
    CControllerReports reports(*controller);
    ASSERT_TRUE(PlaysSlowlyFrom(*controller, reports, m_tBegin));
    Journal::Clear();
    ASSERT_TRUE(controller->RevertPlayback(PausedAt(m_tBegin + 1, 2)));
    EXPECT_TRUE(controller->IsPause());
    EXPECT_EQ(controller->GetPlaybackSpeed(), 2);
    // One seek to the saved time and no new start: the running playback is moved, not replaced.
    EXPECT_THAT(Calls("SetPlaybackTime"), ElementsAre(std::to_string(m_tBegin + 1)));
    EXPECT_THAT(Calls("StartSequencePlayback"), IsEmpty());
    // The opposite of the restore before: the controller is now paused at speed 2, and the status
    // asks for speed 0 without a pause. Both have to be undone, so a restore cannot just skip
    // fields that are off.
    PlaybackStatus playing = PausedAt(m_tBegin + 1, 0);
    playing.bPause = false;
    ASSERT_TRUE(controller->RevertPlayback(playing));
    EXPECT_FALSE(controller->IsPause()) << "the saved playback was not paused";
    EXPECT_EQ(controller->GetPlaybackSpeed(), 0);
    ASSERT_TRUE(controller->Pause(true));

    // A second controller takes the only reverse playback allowed, so the restore below is refused
    // by the register and not by the library.
    auto other = Controller();
    ASSERT_TRUE(other->StartReversePlayback(kFromTheEnd, false));
    ASSERT_TRUE(other->SetSpeedTo(-4));
    PlaybackStatus reverse = PausedAt(m_tBegin + 2, 3);
    // Clip, speed 3 and pause are marks: if any of them shows up after the operator's own reverse
    // start further down, the refused status was kept.
    reverse.bReverse = true;
    reverse.bClips = true;
    VistrelSim::Reset();
    Journal::Clear();
    EXPECT_FALSE(controller->RevertPlayback(reverse)) << "another window plays in reverse";
    EXPECT_THAT(TextsOf(VistrelSim::NoticeKind::Notice), ElementsAre("No more reverse play allowed."));
    // The seek belongs to a restore that took effect. Seeking here would move the forward
    // playback, which has to stay where it is.
    EXPECT_THAT(Calls("SetPlaybackTime"), IsEmpty());
    other->StopPlayback();

    ASSERT_TRUE(controller->StartReversePlayback(kFromTheEnd, false));
    ASSERT_TRUE(controller->SetSpeedTo(-4));
    // The count is 2 and not 3: the first start and this reverse one. The restores onto the
    // running playback reported no start, and neither did the refused one.
    ASSERT_TRUE(WaitFor([&] { return reports.Count(CPlaybackRemoteEvent::PLAYBACK_STARTED) == 2; }));
    EXPECT_FALSE(controller->IsPause());
    EXPECT_FALSE(controller->IsClips());
    EXPECT_EQ(controller->GetPlaybackSpeed(), -4);
    controller->StopPlayback();
}

// Works on statuses whose bPlaying is false, in both directions: saving writes that flag but no
// playback values, and restoring takes the record ability without starting or stopping anything.
TEST_F(CPlaybackControllerTest, ARestoreOfAStoppedStatusOnlyHandsBackTheRecordAbility)
{
    auto controller = Controller();
    PlaybackStatus untouched;
    untouched.iPlaySpeed = 3;
    OxelPlayWindow::CBaseCameraPlaybackController none(nullptr);
    // The speed of 3 is a mark in the caller's struct. It is still 3 after the call, so a caller
    // must not read the other fields as current values unless bPlaying is true.
    PlaybackStatus saved = untouched;
    controller->GetLastPlaybackStatus(saved);
    EXPECT_FALSE(saved.bPlaying);
    EXPECT_EQ(saved.iPlaySpeed, 3) << "fields of a stopped playback are not written";

    PlaybackStatus status;
    status.stRecordAbility.supportReverse = true;
    status.stRecordAbility.placeType = 2;
    Journal::Clear();
    ASSERT_TRUE(controller->RevertPlayback(status));
    EXPECT_TRUE(controller->GetRecordAbility().supportReverse);
    EXPECT_EQ(controller->GetRecordAbility().placeType, 2);
    EXPECT_THAT(Calls("StartSequencePlayback"), IsEmpty());
    // No stop is sent either: a stopped status is not an order to stop.
    EXPECT_THAT(Calls("StopPlayback"), IsEmpty());

    // The right is checked even when there is nothing to play, so the same status that was
    // accepted a moment ago is now turned down.
    m_rights.Refuse(7);
    EXPECT_FALSE(controller->RevertPlayback(status));
}

// The controller remembers which extra windows are shown, to avoid asking the library twice. A
// refused request must not be remembered, or the retry would return true with nothing on the
// window.
TEST_F(CPlaybackControllerTest, AnExtraDisplayRefusedOnceIsAskedForAgain)
{
    auto controller = Controller();
    QWidget extra;
    extra.resize(160, 120);
    EXPECT_FALSE(controller->StartDisplayOnAnotherWindow(1, &extra)) << "nothing plays";
    ASSERT_TRUE(controller->StartSequencePlayback(m_tBegin));
    EXPECT_FALSE(controller->StartDisplayOnAnotherWindow(1, nullptr));
    // Cleared after the two attempts that fail on their own, without a playback and without a
    // window, so the list below counts from the first real request.
    Journal::Clear();

    RekmoSim::RefusePlaybackCall("DisplayOnAnotherWindow", DaxoSim::kErrorParameter);
    EXPECT_FALSE(controller->StartDisplayOnAnotherWindow(1, &extra));
    EXPECT_EQ(NoticesOf(VistrelSim::NoticeKind::LastError).size(), 1u);
    RekmoSim::RefusePlaybackCall("DisplayOnAnotherWindow", 0);
    EXPECT_TRUE(controller->StartDisplayOnAnotherWindow(1, &extra));
    // Qt's own painting is off while the library draws into the window, since a repaint would
    // cover the picture. Stopping the display has to turn it on again, or the widget would stay
    // frozen.
    EXPECT_FALSE(extra.updatesEnabled());
    EXPECT_TRUE(controller->StartDisplayOnAnotherWindow(1, &extra)) << "shown already";
    // Three attempts but two calls: the refused one and the retry. The third found the window
    // shown already and answered true without the library.
    EXPECT_THAT(Calls("DisplayOnAnotherWindow"), ElementsAre("1, 1", "1, 1"));

    controller->StopAllDisplayOnAnotherWindow();
    EXPECT_TRUE(extra.updatesEnabled());
    // The last entry, "1, 0", switches the same window off; one entry is enough for the one window
    // that was really shown.
    EXPECT_THAT(Calls("DisplayOnAnotherWindow"), ElementsAre("1, 1", "1, 1", "1, 0"));
    controller->StopPlayback();
}

// The key stored with the camera and the key the device holds are set apart, so a row can make
// either one missing or let them differ.
struct EncryptedCase
{
    const char* name;
    int channelType;
    std::string storedKey;
    std::string deviceKey; // empty: the device checks no key
    QString notice;        // empty: none
    bool cloudException;
};

// The same notice, library state 27, leads to different messages. Without a stored key the channel
// type decides: type 4 asks for input and also raises the exception signal, other types point to
// the camera settings. With a stored key the device decides, and a matching key shows nothing.
TEST_F(CPlaybackControllerTest, AnEncryptedStreamTellsWhatIsMissingOrWrong)
{
    const std::vector<EncryptedCase> cases = {
        {"a cloud channel without key", 4, "", "",
         "Hall The video is encrypted. Input the stream key to view the video.", true},
        {"another channel without key", 0, "", "",
         "Hall  stream is encrypted.  Please go to the Modify Camera interface to set the Encryption Key and restart "
         "playback.",
         false},
        {"a key the device rejects", 0, "abc123", "zzz999",
         "Hall Invalid encryption key. Go to camera interface to modify encryption key and restart playback.", false},
        {"the key the device holds", 0, "abc123", "abc123", "", false},
    };
    // The device's key sits in the simulation and not in this test, so it is reset on every way
    // out, a failed ASSERT included.
    CScopeGuard resetCravel([] { CravelSim::Reset(); });
    for (const EncryptedCase& test : cases)
    {
        SCOPED_TRACE(test.name);
        // The struct is a copy, so channel type and key change only for this row's camera and the
        // shared Hall camera stays as it is.
        tessel::CameraStruct record = Hall().ToStruct();
        record.iChannelType = test.channelType;
        record.strStreamKey = test.storedKey;
        // Declared before the controller that is given its address, so it is still there for as
        // long as the controller uses it.
        CPlaybackCamera camera(record);
        CravelSim::SetStreamKey(kAddress, kPort, test.deviceKey);
        auto controller = Controller();
        ASSERT_TRUE(controller->SetPlaybackParams(&camera, Files(), false));
        CControllerReports reports(*controller);
        VistrelSim::Reset();
        // Nothing is started first: the encryption notice reaches the controller's playback
        // without a running stream.
        RekmoSim::NotifyPlaybacks(27);
        ASSERT_TRUE(Handled(reports, CPlaybackRemoteEvent::PLAYBACK_ENCRYPTED));
        if (test.notice.isEmpty())
        {
            EXPECT_THAT(TextsOf(VistrelSim::NoticeKind::Notice), IsEmpty());
        }
        else
        {
            EXPECT_THAT(TextsOf(VistrelSim::NoticeKind::Notice), ElementsAre(test.notice));
        }
        if (test.cloudException)
        {
            EXPECT_THAT(reports.QueltExceptions(), ElementsAre(std::make_pair(19, 104)));
        }
        else
        {
            EXPECT_THAT(reports.QueltExceptions(), IsEmpty());
        }
        controller.reset();
    }
}

// A rotation of the camera and the value the start request carries for it.
struct RotationCase
{
    Stream::RotateType rotation;
    int sent;
};

// Reads back the request the library received and compares it with the camera and the controller's
// settings. Hall() returns the shared camera itself, so a change to it counts for the next start
// without setting the parameters again. The order of the steps matters, because rotation, device
// type and synchrony stay set from one to the next.
TEST_F(CPlaybackControllerTest, TheStartRequestCarriesTimeRotationSynchronyAndTheCloudSession)
{
    auto controller = Controller();
    EXPECT_FALSE(controller->SetPlaybackTime(-1));
    EXPECT_THAT(Calls("SetPlaybackTime"), IsEmpty());

    // The sent value is not the enum's own number: left gives 0, right 1, reserve 2, while -1
    // stands for no turn. The cast in the last row gives a value none of the named rows uses, and
    // it too has to end up as no turn rather than reach the library.
    const RotationCase rotations[] = {{Stream::ROTATE_NORMAL, -1},
                                      {Stream::ROTATE_LEFT, 0},
                                      {Stream::ROTATE_RIGHT, 1},
                                      {Stream::ROTATE_RESERVE, 2},
                                      {static_cast<Stream::RotateType>(4), -1}};
    for (const RotationCase& test : rotations)
    {
        SCOPED_TRACE(static_cast<int>(test.rotation));
        Hall().rotation = test.rotation;
        ASSERT_TRUE(controller->StartSequencePlayback(-1));
        const Rekmo::PlaybackParam request = RekmoSim::LastStartRequest();
        EXPECT_EQ(request.lStartTime, -1) << "no time is passed unchanged";
        EXPECT_EQ(request.iRotation, test.sent);
        EXPECT_FALSE(request.bConverted);
        EXPECT_FALSE(request.bKestrovaPlayback);
        // Refused because the direction is the same. A converted playback or a reverse one may
        // still be replaced by a start, as the steps below show.
        EXPECT_FALSE(controller->StartSequencePlayback(-1)) << "plays forward already";
        controller->StopPlayback();
    }

    Hall().deviceType = 47;
    // Stays on until it is switched off after the reverse playback, so the missing bSynchronized
    // there comes from the direction and not from the setting.
    controller->Synchronize(true);
    ASSERT_TRUE(controller->StartSequencePlayback(m_tBegin));
    EXPECT_TRUE(RekmoSim::LastStartRequest().bSynchronized);
    EXPECT_TRUE(RekmoSim::LastStartRequest().bKestrovaPlayback);
    // Accepted while the plain playback still runs. The first argument arrives as the resolution,
    // 3, and the third as the frame rate, 14.
    ASSERT_TRUE(controller->StartConvertPlayback(3, 1, 14, m_tBegin));
    EXPECT_TRUE(controller->IsConvertPlaybacking());
    EXPECT_EQ(RekmoSim::LastStartRequest().iResolution, 3);
    EXPECT_EQ(RekmoSim::LastStartRequest().iFrameRate, 14);
    EXPECT_EQ(RekmoSim::LastStartRequest().iRotation, -1);
    ASSERT_TRUE(controller->StartSequencePlayback(m_tBegin)) << "a converted playback becomes a plain one";
    EXPECT_FALSE(controller->IsConvertPlaybacking());
    controller->StopPlayback();

    // Reverse playback plays alone, turned as the camera is, without the wide-angle view.
    Hall().rotation = Stream::ROTATE_RIGHT;
    ASSERT_TRUE(controller->StartReversePlayback(kFromTheEnd, false));
    EXPECT_EQ(RekmoSim::LastStartRequest().lStartTime, kFromTheEnd);
    EXPECT_FALSE(RekmoSim::LastStartRequest().bSynchronized);
    EXPECT_FALSE(RekmoSim::LastStartRequest().bKestrovaPlayback);
    // Rotation right is sent as 1, as in the table above, so reverse playback uses the same
    // mapping while it leaves out the other two settings.
    EXPECT_EQ(RekmoSim::LastStartRequest().iRotation, 1);
    controller->StopPlayback();
    controller->Synchronize(false);

    // Only a cloud device's forward playback takes the cloud session.
    auto plain = Controller();
    plain->SetQueltSession("session-a");
    ASSERT_TRUE(plain->StartSequencePlayback(m_tBegin));
    // The session was set and is still not passed on: the camera's category decides at the start,
    // not whether a session is known.
    EXPECT_EQ(RekmoSim::LastStartSession(), "");
    plain->StopPlayback();
    Hall().category = Device::QUELT_DEVICE;
    plain->SetQueltSession("session-b");
    ASSERT_TRUE(plain->StartSequencePlayback(m_tBegin));
    EXPECT_EQ(RekmoSim::LastStartSession(), "session-b");
    plain->StopPlayback();

    // A greyed-out Sequence Play starts nothing.
    plain->SetMappedValue(3, false);
    Journal::Clear();
    EXPECT_FALSE(plain->StartSequencePlayback(m_tBegin));
    EXPECT_THAT(Calls("StartSequencePlayback"), IsEmpty());
}

// Covers the three ways a seek by file can fail, nothing playing, an unknown file and a missing
// right, next to the one that works. Only the unknown file shows an error.
TEST_F(CPlaybackControllerTest, ASeekByFileGoesToThatFilesBeginningAndAnUnknownFileIsTold)
{
    auto controller = Controller();
    CControllerReports reports(*controller);
    EXPECT_FALSE(controller->SetPlaybackByFile(1)) << "nothing plays";
    ASSERT_TRUE(PlaysSlowlyFrom(*controller, reports, m_tBegin));
    // Paused before the counter is connected, so the pause's own change of state is not counted
    // and the reported time does not run on.
    ASSERT_TRUE(controller->Pause(true));
    int changes = 0;
    QObject receiver;
    QObject::connect(controller.get(), &CBaseCameraPlaybackController::SignalPlayStateChanged, &receiver,
                     [&] { ++changes; });
    ASSERT_TRUE(controller->SetPlaybackByFile(1));
    // One signal for one successful seek. The failed seek below must leave the count at 1, or
    // listeners would redraw for a change that never happened.
    EXPECT_EQ(changes, 1);
    // File 1 begins 10 or more after the first file's start, so a time below that would mean the
    // seek stayed in file 0.
    EXPECT_GE(controller->GetOSDTime(), m_tBegin + 10);

    VistrelSim::Reset();
    EXPECT_FALSE(controller->SetPlaybackByFile(2));
    EXPECT_THAT(TextsOf(VistrelSim::NoticeKind::LastError), ElementsAre("Playback failed!"));
    EXPECT_EQ(changes, 1);
    // File 0 exists, so the refusal below can come only from the right. It is silent, unlike the
    // one for an unknown file.
    m_rights.Refuse(7);
    VistrelSim::Reset();
    EXPECT_FALSE(controller->SetPlaybackByFile(0));
    EXPECT_THAT(TextsOf(VistrelSim::NoticeKind::LastError), IsEmpty());
    controller->StopPlayback();
}

// The ticks are called by hand. Two signals are watched: the time, reported at a tick that has
// one, and the play time, sent once after the camera and files were set. A first tick without a
// time must not use up that single chance.
TEST_F(CPlaybackControllerTest, TheOSDTickReportsTheTimeOnlyWhileThereIsOne)
{
    auto controller = Controller();
    CControllerReports reports(*controller);
    std::vector<long> playTimes;
    QObject receiver;
    QObject::connect(controller.get(), &CBaseCameraPlaybackController::SignalSetPlayTime, &receiver,
                     [&](long time) { playTimes.push_back(time); });
    controller->OnTimerout();
    EXPECT_THAT(reports.OSDTimes(), IsEmpty());
    EXPECT_THAT(playTimes, IsEmpty()) << "a tick without a time keeps the play time for the next one";
    ASSERT_TRUE(controller->StartSequencePlayback(m_tBegin));
    // With the playback held still, the time reported by the tick and the one asked for afterwards
    // are the same value; on a running playback they could differ.
    ASSERT_TRUE(controller->Pause(true));
    controller->OnTimerout();
    ASSERT_FALSE(reports.OSDTimes().empty());
    EXPECT_EQ(reports.OSDTimes().back(), controller->GetOSDTime());
    EXPECT_GE(reports.OSDTimes()[0], m_tBegin);
    controller->OnTimerout();
    // Once after the camera and files are set, with the first time there is.
    EXPECT_THAT(playTimes, ElementsAre(reports.OSDTimes().front()));
    controller->StopPlayback();
}

// An empty file list makes the call fail, and the controller then holds no camera at all instead
// of keeping the one before. Only the event flag from the failed call remains.
TEST_F(CPlaybackControllerTest, FailedParametersForgetTheCameraAndClearForgetsIt)
{
    auto controller = Controller();
    CControllerReports reports(*controller);
    EXPECT_EQ(controller->GetICamera(), &Hall());
    EXPECT_EQ(controller->GetCameraStruct().uiCameraID, kCameraID);
    VistrelSim::Reset();
    EXPECT_FALSE(controller->SetPlaybackParams(&Hall(), {}, true));
    EXPECT_TRUE(controller->IsEventPlayback());
    EXPECT_EQ(controller->GetICamera(), nullptr);
    // The id of a struct without a camera is the highest 32-bit value and not 0, so callers must
    // not test for zero.
    EXPECT_EQ(controller->GetCameraStruct().uiCameraID, 0xFFFFFFFFu);
    EXPECT_EQ(reports.ParamChanges(), 1);
    const std::vector<VistrelSim::Notice> errors = NoticesOf(VistrelSim::NoticeKind::LastError);
    ASSERT_EQ(errors.size(), 1u);
    // The error is shown with neither camera name nor message of its own, as the camera has
    // already been forgotten at that point.
    EXPECT_TRUE(errors[0].title.isEmpty());
    EXPECT_TRUE(errors[0].text.isEmpty());

    ASSERT_TRUE(controller->SetPlaybackParams(&Hall(), Files(), false));
    // The count goes from 1 to 3, so a successful call tells its listeners twice. A listener
    // therefore has to cope with a change that is followed at once by another.
    EXPECT_EQ(reports.ParamChanges(), 3);
    unsigned int cleared = 0;
    // The controller outlives this count and tells its clearing again when it ends.
    const QMetaObject::Connection clearing = QObject::connect(
        controller.get(), &CBaseCameraPlaybackController::SignalAboutToClear, [&](unsigned int camera) { cleared = camera; });
    // The connection has no receiver object, so nothing else ends it before the local `cleared`
    // goes out of scope. The controller is destroyed after it and would then write through a dead
    // reference.
    CScopeGuard disconnect([&clearing]() { QObject::disconnect(clearing); });
    controller->Clear();
    // The signal carries the id of the camera being cleared, so it has to be sent before the
    // controller forgets it.
    EXPECT_EQ(cleared, kCameraID);
    EXPECT_EQ(controller->GetICamera(), nullptr);
    EXPECT_FALSE(controller->IsEnable());
    EXPECT_FALSE(controller->SetPlaybackParams(nullptr, Files(), false));
}
// A turn of direction opens a new stream, and sound belongs to a stream. The controller notes that
// it was open and at what volume, and opens it again when the start notice arrives; until then it
// reports the sound as closed.
TEST_F(CPlaybackControllerTest, TheOpenSoundFollowsTheTurnToReversePlaybackAtTheSameVolume)
{
    auto controller = Controller();
    CControllerReports reports(*controller);
    ASSERT_TRUE(controller->StartSequencePlayback(m_tBegin));
    ASSERT_TRUE(controller->OpenSound());
    ASSERT_TRUE(controller->SetVolume(1234));
    ASSERT_TRUE(Handled(reports, CPlaybackRemoteEvent::PLAYBACK_STARTED));

    ASSERT_TRUE(controller->StartReversePlayback(kFromTheEnd, false));
    EXPECT_FALSE(controller->IsOpenSound()) << "the new stream starts silent";
    // The second start notice is the one that brings the sound back. Looking earlier would find it
    // closed.
    ASSERT_TRUE(WaitFor([&] { return reports.Count(CPlaybackRemoteEvent::PLAYBACK_STARTED) == 2; }));
    EXPECT_TRUE(controller->IsOpenSound());
    EXPECT_EQ(controller->GetVolume(), 1234);

    // Closed by the operator, it stays closed when the library moves on.
    controller->CloseSound();
    // A next file is one of the notices at which a waiting sound would be opened. Nothing may be
    // left to open, because the turn's sound has been used and the operator has closed it since.
    controller->OnPlaybackEvent(CPlaybackRemoteEvent(CPlaybackRemoteEvent::PLAYBACK_NEXT_FILE));
    EXPECT_FALSE(controller->IsOpenSound());
    controller->StopPlayback();
}

// A turn to reverse that the library refuses leaves the forward playback as it is: a sound the operator
// closes afterwards is not reopened when the playback moves on to the next file.
TEST_F(CPlaybackControllerTest, ARefusedTurnCarriesNoSoundOverToALaterFile)
{
    auto controller = Controller();
    CControllerReports reports(*controller);
    ASSERT_TRUE(controller->StartSequencePlayback(m_tBegin));
    ASSERT_TRUE(controller->OpenSound());
    ASSERT_TRUE(Handled(reports, CPlaybackRemoteEvent::PLAYBACK_STARTED));

    // Only the reverse start is refused; the forward playback goes on. The note "open the sound
    // again" made for the turn has to be dropped with the refusal.
    RekmoSim::RefusePlaybackCall("StartReversePlayback", DaxoSim::kErrorConnect);
    EXPECT_FALSE(controller->StartReversePlayback(kFromTheEnd, false));
    RekmoSim::RefusePlaybackCall("StartReversePlayback", 0);
    ASSERT_TRUE(controller->IsSequencePlayback());
    controller->CloseSound();
    // Sent by hand so that the moment is certain: a note left over from the refused turn would
    // open the sound right here.
    controller->OnPlaybackEvent(CPlaybackRemoteEvent(CPlaybackRemoteEvent::PLAYBACK_NEXT_FILE));
    EXPECT_FALSE(controller->IsOpenSound());
    controller->StopPlayback();
}

// The space is checked at each tick while a clip runs and not only when the clip starts, since the
// clip itself fills the disk. The first tick, with space, shows that the check does not stop every
// clip.
TEST_F(CPlaybackControllerTest, AClipStopsAtTheTickThatFindsTooLittleSpace)
{
    auto* monitor = OxelGUIToolkit::CObjectSingleton<CSystemStatusMonitor>::Instance();
    CScopeGuard dropMonitor([] { delete OxelGUIToolkit::CObjectSingleton<CSystemStatusMonitor>::Current(); });
    monitor->SetRecordPath(PathOf("video"));
    bool enough = true;
    // The reader looks at `enough` on each call, so changing the flag later alters the free space
    // without installing a new reader.
    monitor->SetFreeSpaceReader([&](const QString&) -> qint64 { return enough ? 1LL << 40 : 0; });
    auto controller = Controller();
    CControllerReports reports(*controller);
    ASSERT_TRUE(controller->StartSequencePlayback(m_tBegin));
    ASSERT_TRUE(controller->SetSpeedTo(-4));
    ASSERT_TRUE(controller->StartClips());
    controller->OnTimerout();
    EXPECT_TRUE(controller->IsClips());

    enough = false;
    VistrelSim::Reset();
    controller->OnTimerout();
    EXPECT_FALSE(controller->IsClips());
    EXPECT_THAT(TextsOf(VistrelSim::NoticeKind::NoticeAndEvent), ElementsAre("Insufficient HDD space."));
    // Two ticks but one time report: the tick that stops the clip returns before it reports the
    // time, and listeners get the next time one tick later.
    EXPECT_THAT(reports.OSDTimes(), testing::SizeIs(1)) << "that tick ends there";
    ASSERT_TRUE(Handled(reports, CPlaybackRemoteEvent::PLAYBACK_CLIP_SAVED));
    controller->StopPlayback();
}

// The library's temperature block is handed on only when it holds a whole frame.
TEST_F(CPlaybackControllerTest, AShortTemperatureBlockIsNotReadPastItsEnd)
{
    auto controller = Controller();
    std::vector<char> shortBlock(100, 0);
    Rekmo::AdditionDataInfo info;
    info.iDataType = 1;
    // The length has to be the true size of the buffer, as it is all the callback can compare with
    // the size of a frame.
    info.dwDataLen = static_cast<unsigned int>(shortBlock.size());
    info.pData = shortBlock.data();
    CBaseCameraPlaybackController::PlaybackRealTemperatureDataCallBack(controller->GetPort(), &info,
                                                                       controller->GetThermometricData());
    CBaseCameraPlaybackController::PlaybackRealTemperatureDataCallBack(controller->GetPort(), nullptr,
                                                                       controller->GetThermometricData());
    CBaseCameraPlaybackController::PlaybackRealTemperatureDataCallBack(controller->GetPort(), &info, nullptr);
    QMap<int, QPolygon> outlines{{1, QPolygon(QRect(0, 0, 4, 4))}};
    controller->GetVectorPolygon(outlines);
    EXPECT_EQ(outlines.size(), 1) << "no outlines kept: the caller's map stays";
    controller->OnRealRects({{2, QPolygon(QRect(1, 1, 2, 2))}});
    // An empty set does not wipe the outlines kept before it, so the map read below still holds
    // key 2.
    controller->OnRealRects({});
    controller->GetVectorPolygon(outlines);
    // The kept outlines replace the caller's map instead of joining it: key 1, put in by the
    // caller, is gone.
    EXPECT_EQ(outlines.keys(), QList<int>{2});
}
// The picture is taken first under its own name and then renamed, so name, file, notice and log
// row all have to follow the rename. A cancelled dialog must undo the picture, although the
// library still reports it as saved.
TEST_F(CPlaybackControllerTest, ACustomSnapshotIsRenamedAsTheOperatorTypesAndLoggedOnce)
{
    auto controller = Controller();
    CControllerReports reports(*controller);
    ASSERT_TRUE(controller->StartSequencePlayback(m_tBegin));
    ASSERT_TRUE(controller->Pause(true));
    ASSERT_TRUE(Handled(reports, CPlaybackRemoteEvent::PLAYBACK_PAUSED)); // the start's log is written
    OxelGUIToolkitSim::Reset();
    QString offered;
    int validatorKind = 0;
    // Queued before the snapshot because CustomSnapshot does not return until the dialog closes.
    // The action acts as the operator typing, and the answer queued after it closes the dialog
    // with a confirmation.
    OxelGUIToolkitSim::PushAction(
        [&](QDialog& dialog)
        {
            auto& capture = static_cast<OxelPlayWindow::CCustomCaptureDialog&>(dialog);
            offered = capture.GetText();
            // Looks for the validator on the dialog's line edit. If the edit is missing or carries
            // another kind of validator, `validatorKind` stays 0 and the check for 64 fails.
            const auto* edit = capture.findChild<QLineEdit*>();
            if (const auto* kind = edit != nullptr ? qobject_cast<const OxelGUIToolkit::CRegExpValidator*>(
                                                         edit->validator())
                                                   : nullptr)
            {
                validatorKind = kind->GetNumber();
            }
            capture.SetText("Dock view");
        });
    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Confirm);
    Journal::Clear();
    ASSERT_TRUE(controller->CustomSnapshot());
    const std::vector<std::string> taken = Calls("Snapshot");
    ASSERT_EQ(taken.size(), 1u);
    // The journal entry for the call is the path the library wrote to, and its file name is what
    // the dialog must have offered.
    EXPECT_EQ(offered, QFileInfo(QString::fromStdString(taken[0])).fileName()) << "the picture's own name is offered";
    EXPECT_EQ(validatorKind, 64);
    const std::vector<OxelGUIToolkitSim::Shown> dialogs =
        OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Dialog);
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0].title, "Custom Snap Name");
    const QString renamed = QString::fromStdString(controller->GetLastSnapshotPath());
    // The operator typed only "Dock view"; the picture keeps its extension.
    EXPECT_EQ(QFileInfo(renamed).fileName(), "Dock view.jpg");
    EXPECT_TRUE(QFileInfo::exists(renamed));
    EXPECT_THAT(TextsOf(VistrelSim::NoticeKind::Snapshot), ElementsAre(renamed));
    ASSERT_TRUE(Handled(reports, CPlaybackRemoteEvent::PLAYBACK_SNAPSHOT_SAVED));
    // Checked after the saved notice was handled, so a second row from that notice would show. The
    // notice concerns a picture that has been renamed since, and it must still be recognised as
    // already logged.
    EXPECT_THAT(Calls("WriteLog"), ElementsAre(Log(806, kCameraID)));

    // Cancelled, the picture is gone and nothing is logged.
    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Cancel);
    Journal::Clear();
    EXPECT_FALSE(controller->CustomSnapshot());
    // The last path is still known after the cancel, but the file behind it no longer exists, so a
    // path alone does not prove there is a picture.
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(controller->GetLastSnapshotPath())));
    // The library reports the picture even though it was thrown away, which makes two reports in
    // all. Only after this one is handled does the empty log mean that the notice was ignored.
    ASSERT_TRUE(WaitFor([&] { return reports.Count(CPlaybackRemoteEvent::PLAYBACK_SNAPSHOT_SAVED) == 2; }));
    EXPECT_THAT(Calls("WriteLog"), IsEmpty());
    controller->StopPlayback();
}
// The controller goes while its custom snapshot dialog runs (its play window closed from the dialog's loop): the
// confirmed name finds no controller, and nothing touches it afterwards.
TEST_F(CPlaybackControllerTest, TheControllerMayGoWhileItsCustomSnapshotDialogRuns)
{
    auto controller = Controller();
    ASSERT_TRUE(controller->StartSequencePlayback(m_tBegin));
    ASSERT_TRUE(controller->Pause(true));
    OxelGUIToolkitSim::Reset();
    // Becomes null when the object is destroyed, so the test can tell that the controller really
    // went during the dialog and not later.
    QPointer<OxelPlayWindow::CBaseCameraPlaybackController> guard(controller.get());
    // The call goes through a plain pointer because the action empties `controller` while the call
    // is still running. It must not be used again after that call.
    OxelPlayWindow::CBaseCameraPlaybackController* running = controller.get();
    OxelGUIToolkitSim::PushAction(
        [&](QDialog& dialog)
        {
            static_cast<OxelPlayWindow::CCustomCaptureDialog&>(dialog).SetText("Gone view");
            controller->StopPlayback();
            controller.reset();
        });
    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Confirm);
    Journal::Clear();
    EXPECT_FALSE(running->CustomSnapshot());
    EXPECT_TRUE(guard.isNull());
    EXPECT_THAT(TextsOf(VistrelSim::NoticeKind::Snapshot), IsEmpty());
}
// One notice of the library, or one the controller raises itself, and what the controller makes of it.
struct NoticeCase
{
    const char* name;
    int libraryState; // -1: the own state below, raised without the library
    CPlaybackRemoteEvent::StateType ownState;
    bool synchronized;
    std::vector<std::string> emitted; // the controller's signals in order
    OxelPlayWindow::PlaybackMenuParam::PlaybackActionType action;
    QString before; // the action's text before the notice ("": not set)
    QString after;  // and after it ("": the action is not looked at)
    QString error;  // the error shown, with the notice's camera name ("": none)
};

// Every row gets a new controller and a new menu, so the text or state left by one notice cannot
// help the next. Where two signals are listed their order counts: the other windows are told to
// pause before the change of state is announced.
TEST_F(CPlaybackControllerTest, EachNoticeTellsItsListenersAndTheMenuWhatChanged)
{
    using Menu = OxelPlayWindow::PlaybackMenuParam;
    // One case a row.
    // clang-format off
    const std::vector<NoticeCase> cases = {
        {"about to start again", 3, CPlaybackRemoteEvent::PLAYBACK_NONE, false, {}, Menu::ActionNone, "", "", ""},
        {"next file", 4, CPlaybackRemoteEvent::PLAYBACK_NONE, false, {"SwitchFile"}, Menu::ActionNone, "", "", ""},
        {"paused with the others", 9, CPlaybackRemoteEvent::PLAYBACK_NONE, true, {"SyncPause", "PlayStateChanged"},
         Menu::ActionNone, "", "", ""},
        {"paused alone", 9, CPlaybackRemoteEvent::PLAYBACK_NONE, false, {"PlayStateChanged"}, Menu::ActionNone, "",
         "", ""},
        {"pause ended", 10, CPlaybackRemoteEvent::PLAYBACK_NONE, false, {"CancelPause", "PlayStateChanged"},
         Menu::ActionNone, "", "", ""},
        {"clip started", 17, CPlaybackRemoteEvent::PLAYBACK_NONE, false, {"Record 1"}, Menu::ActionRecord,
         "Start Recording", "Stop Recording", ""},
        {"clip stopped", 18, CPlaybackRemoteEvent::PLAYBACK_NONE, false, {"Record 0"}, Menu::ActionRecord,
         "Stop Recording", "Start Recording", ""},
        {"clip failed", 21, CPlaybackRemoteEvent::PLAYBACK_NONE, false, {}, Menu::ActionNone, "", "",
         "Clipping failed."},
        {"clip not written", 22, CPlaybackRemoteEvent::PLAYBACK_NONE, false, {}, Menu::ActionNone, "", "",
         "Clipping failed."},
        {"sound opened", 23, CPlaybackRemoteEvent::PLAYBACK_NONE, false, {}, Menu::ActionSound, "Open Sound",
         "Close Sound", ""},
        {"sound closed", 24, CPlaybackRemoteEvent::PLAYBACK_NONE, false, {}, Menu::ActionSound, "Close Sound",
         "Open Sound", ""},
        {"picture size", 26, CPlaybackRemoteEvent::PLAYBACK_NONE, false, {"PictureSize"}, Menu::ActionNone, "", "",
         ""},
        {"temperature off", -1, CPlaybackRemoteEvent::PLAYBACK_TEMPERATURE_OFF, false, {},
         Menu::ActionTemperatureDisplay, "Disable Temperature Display", "Enable Temperature Display", ""},
        {"temperature on", -1, CPlaybackRemoteEvent::PLAYBACK_TEMPERATURE_ON, false, {},
         Menu::ActionTemperatureDisplay, "Enable Temperature Display", "Disable Temperature Display", ""},
        {"stream key wanted", 29, CPlaybackRemoteEvent::PLAYBACK_NONE, false, {"StreamKeyInput"}, Menu::ActionNone,
         "", "", ""},
    };
    // clang-format on
    for (const NoticeCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        auto controller = Controller();
        OxelPlayWindow::CPlaybackMenuManager menu(nullptr);
        QList<Menu::PlaybackActionType> types;
        // Asks for every action type from 1 to 28, so a row can look up any of them without its
        // own menu.
        for (int type = 1; type <= 28; ++type)
        {
            types.append(static_cast<Menu::PlaybackActionType>(type));
        }
        menu.CreateMenu(types);
        auto* temperature = new OxelGUIToolkit::CAction(&menu);
        // Pairs the added action with its type under key 256, so GetAction can find it by type as
        // it finds the ones the menu created itself.
        temperature->InsertPairData(QVariant(256), QVariant(int(Menu::ActionTemperatureDisplay)));
        menu.AddExternalAction(temperature);
        controller->SetPlaybackMenuManager(&menu);
        // Set before the signals are connected, so whatever this call sends is not taken for an
        // effect of the notice.
        controller->Synchronize(c.synchronized);
        if (c.action != Menu::ActionNone)
        {
            // Starts from the opposite text, for example "Start Recording" before a clip starts.
            // An action that already had the expected text would pass without any change.
            menu.GetAction(c.action)->setText(c.before);
        }

        std::vector<std::string> emitted;
        QObject receiver;
        using Controller = CBaseCameraPlaybackController;
        // All nine signals below are recorded, also those no row expects, such as started and
        // stopped. Comparing the full list then catches an extra signal as well as a missing one.
        QObject::connect(controller.get(), &Controller::SignalSwitchFile, &receiver,
                         [&] { emitted.emplace_back("SwitchFile"); });
        QObject::connect(controller.get(), &Controller::SignalSyncPause, &receiver,
                         [&] { emitted.emplace_back("SyncPause"); });
        QObject::connect(controller.get(), &Controller::SignalCancelPause, &receiver,
                         [&] { emitted.emplace_back("CancelPause"); });
        QObject::connect(controller.get(), &Controller::SignalRecordChanged, &receiver,
                         [&](bool on) { emitted.push_back(on ? "Record 1" : "Record 0"); });
        QObject::connect(controller.get(), &Controller::SignalPictureSizeChanged, &receiver,
                         [&] { emitted.emplace_back("PictureSize"); });
        QObject::connect(controller.get(), &Controller::SignalQueltStreamKeyInput, &receiver,
                         [&] { emitted.emplace_back("StreamKeyInput"); });
        QObject::connect(controller.get(), &Controller::SignalPlayStateChanged, &receiver,
                         [&] { emitted.emplace_back("PlayStateChanged"); });
        QObject::connect(controller.get(), &Controller::SignalPlaybackStarted, &receiver,
                         [&] { emitted.emplace_back("PlaybackStarted"); });
        QObject::connect(controller.get(), &Controller::SignalPlaybackStopped, &receiver,
                         [&] { emitted.emplace_back("PlaybackStopped"); });
        VistrelSim::Reset();
        Journal::Clear();

        Rekmo::CPlaybackObserver::Param param;
        param.eState = static_cast<Rekmo::CPlaybackObserver::StateType>(c.libraryState);
        // Differs from the controller's own camera, "Hall", so the title checked below proves that
        // the name is taken from the notice.
        param.stCamera.strCameraName = "Gate";
        controller->OnPlaybackEvent(c.libraryState >= 0 ? CPlaybackRemoteEvent(param)
                                                        : CPlaybackRemoteEvent(c.ownState));

        EXPECT_EQ(emitted, c.emitted);
        if (!c.after.isEmpty())
        {
            EXPECT_EQ(menu.GetAction(c.action)->text(), c.after);
        }
        const std::vector<VistrelSim::Notice> errors = NoticesOf(VistrelSim::NoticeKind::LastError);
        if (c.error.isEmpty())
        {
            EXPECT_THAT(errors, IsEmpty());
        }
        else
        {
            ASSERT_EQ(errors.size(), 1u);
            EXPECT_EQ(errors[0].title, "Gate");
            EXPECT_EQ(errors[0].text, c.error);
        }
        EXPECT_THAT(Calls("WriteLog"), IsEmpty()) << "only starts, stops, clips and snapshots are logged";
        EXPECT_FALSE(CPlaybackAbilityManager::Instance()->IsMaxReversePlayback());
        // The menu is declared after the controller and is destroyed first, so the controller must
        // let go of it while it still exists.
        controller->SetPlaybackMenuManager(nullptr);
    }
}

// Stands in for a real delegate and keeps the state of each event in the order it comes in. It has
// no parent, so the test alone decides when it goes.
class CRecordingDelegate : public OxelPlayWindow::CAbstractCameraPlaybackDelegate
{
public:
    CRecordingDelegate() : CAbstractCameraPlaybackDelegate(nullptr) {}
    void UpdatePlaybackEvent(const CPlaybackRemoteEvent& event) override
    {
        states.push_back(event.GetObservableState());
    }
    std::vector<int> states;
};

// An event takes two ways, through the controller's own handling and to the delegate. States the
// controller does nothing with must still reach the delegate, and a delegate that has been
// destroyed must not be called.
TEST_F(CPlaybackControllerTest, StatesWithoutHandlingReachOnlyTheDelegateAndAGoneDelegateIsSkipped)
{
    auto controller = Controller();
    auto delegate = std::make_unique<CRecordingDelegate>();
    controller->SetCameraPlaybackDelegate(delegate.get());
    EXPECT_EQ(controller->GetCameraPlaybackDelegate(), delegate.get());
    int changes = 0;
    // The controller outlives this count and tells a change of state again when it ends.
    const QMetaObject::Connection counting = QObject::connect(
        controller.get(), &CBaseCameraPlaybackController::SignalPlayStateChanged, [&] { ++changes; });
    // The connection has no receiver object, so it is cut here while `changes` still exists; the
    // controller goes after it.
    CScopeGuard disconnect([&counting]() { QObject::disconnect(counting); });
    VistrelSim::Reset();
    Journal::Clear();
    // These are the event's own state numbers and not the library's: 22 from the library shows
    // "Clipping failed." in the table above, while 22 here shows nothing.
    const std::vector<int> quiet = {0, 14, 22, 23, 26, 27};
    for (const int state : quiet)
    {
        controller->OnPlaybackEvent(CPlaybackRemoteEvent(static_cast<CPlaybackRemoteEvent::StateType>(state)));
    }
    EXPECT_EQ(delegate->states, quiet);
    EXPECT_EQ(changes, 0);
    EXPECT_TRUE(VistrelSim::Notices().empty());
    EXPECT_THAT(Calls("WriteLog"), IsEmpty());

    delegate.reset();
    // The controller learns that the delegate is gone without being told by the test, and from
    // then on it has none. It does not go back to the default one.
    EXPECT_EQ(controller->GetCameraPlaybackDelegate(), nullptr);
    // Completing the files would be announced by the default delegate. No announcement and no
    // crash show that the event found no delegate at all.
    controller->OnPlaybackEvent(CPlaybackRemoteEvent(CPlaybackRemoteEvent::PLAYBACK_COMPLETE));
    EXPECT_THAT(TextsOf(VistrelSim::NoticeKind::NoticeAndEvent), IsEmpty()) << "the default delegate was replaced";
}

// The controller's own delegate tells of the end of the files with the name the notice carries; event playback's
// delegate in its place silences that and nothing else.
TEST_F(CPlaybackControllerTest, TheEndOfTheFilesIsAnnouncedUnlessAnEventDelegateTakesOver)
{
    auto controller = Controller();
    int stopped = 0;
    const QMetaObject::Connection counting = QObject::connect(
        controller.get(), &CBaseCameraPlaybackController::SignalPlaybackStopped, [&] { ++stopped; });
    CScopeGuard disconnect([&counting]() { QObject::disconnect(counting); });
    const auto notice = [](Rekmo::CPlaybackObserver::StateType state)
    {
        Rekmo::CPlaybackObserver::Param param;
        param.eState = state;
        param.stCamera.strCameraName = "Yard"; // not the controller's camera
        return CPlaybackRemoteEvent(param);
    };

    VistrelSim::Reset();
    Journal::Clear();
    controller->OnPlaybackEvent(notice(Rekmo::CPlaybackObserver::PLAYBACK_STOPPED));
    EXPECT_THAT(TextsOf(VistrelSim::NoticeKind::NoticeAndEvent), IsEmpty()) << "stopped is no end of the files";
    controller->OnPlaybackEvent(notice(Rekmo::CPlaybackObserver::PLAYBACK_COMPLETE));
    EXPECT_THAT(TextsOf(VistrelSim::NoticeKind::NoticeAndEvent), ElementsAre("Yard Playback complete."));
    // Stopped and complete each count as one stop, for the signal as for the log, which holds one
    // 803 row for either.
    EXPECT_EQ(stopped, 2);
    // The rows carry the id of the controller's camera, although the notices name "Yard"; only the
    // message takes its name from the notice.
    EXPECT_THAT(Calls("WriteLog"), ElementsAre(Log(803, kCameraID), Log(803, kCameraID)));

    OxelPlayWindow::CEventPlaybackDelegate silent(nullptr);
    controller->SetCameraPlaybackDelegate(&silent);
    VistrelSim::Reset();
    Journal::Clear();
    controller->OnPlaybackEvent(notice(Rekmo::CPlaybackObserver::PLAYBACK_COMPLETE));
    EXPECT_TRUE(VistrelSim::Notices().empty());
    EXPECT_EQ(stopped, 3) << "the controller's own handling stays";
    EXPECT_THAT(Calls("WriteLog"), ElementsAre(Log(803, kCameraID)));
    // The delegate is a local that is destroyed before the controller, so it is taken out first
    // and the controller's end does not reach for it.
    controller->SetCameraPlaybackDelegate(nullptr);
}
} // namespace
} // namespace tessel::test
