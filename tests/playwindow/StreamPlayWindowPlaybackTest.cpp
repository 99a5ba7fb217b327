// Instant playback in a play window: the range from the embedder's times or the device's clock, the switch of
// display, state bar, tool bar and slider, and the ways back to live view.

#include "tests/playwindow/StreamPlayWindowPlaybackWorld.h"
#include "tests/playwindow/MenuOpensWindow.h"

#include "logical/System/SystemConfig.h"
#include "playwindow/controller/Playback/InstantPlaybackController.h"
#include "playwindow/ui/PlaybackMenuManager.h"
#include "playwindow/ui/StreamPlayToolBar.h"

#include <OxelGUIToolkit/MultiTimeSlider.h>
#include <Rekmo/PlaybackFile.h>

#include <QtGui/QCursor>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QAction>
#include <QtWidgets/QApplication>
#include <QtWidgets/QPushButton>

#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
using namespace tessel::test;
using OxelPlayWindow::CPlaybackMenuManager;
using OxelPlayWindow::PlaybackMenuParam;

// Adds nothing to the world it derives from. The tests start playback through the window and then
// check what reached the simulated side: Searches() gives the searched ranges as pairs of start
// and end, Starts() the times playback began at, and m_playTypes the reported switches, where
// false means back to live view.
class StreamPlayWindowPlaybackTest : public CStreamPlayWindowPlaybackWorld
{
};

// The case holds offsets and not times, so one event time serves both. With a relay of 30 seconds
// the expected offset is the larger of the two: 10 gives 30, and 100 stays 100.
struct PluginCase
{
    const char* name;
    qint64 startBeforeEvent; // seconds before the event time that the embedder's range starts
    qint64 expectedBeforeEvent;
};

class PluginTimes : public StreamPlayWindowPlaybackTest, public ::testing::WithParamInterface<PluginCase>
{
};

TEST_P(PluginTimes, TheRangeStartsAtTheEarlierOfTheEmbeddersStartAndEventPlusRelay)
{
    CTimesPlugin times;
    times.m_event = At(14, 9, 0);
    times.m_start = times.m_event - GetParam().startBeforeEvent;
    times.m_end = At(14, 9, 10);
    // The window is given the address of a local plugin, so the plugin has to stay alive as long
    // as the window may ask it for times.
    MakeWindow(&times);

    // No live view: the remembered camera plays.
    m_pWindow->StartInstantPlayback(m_pCamera.get(), 30);

    ASSERT_TRUE(PlaybackShown());
    const auto searches = Searches();
    ASSERT_EQ(searches.size(), 1u);
    EXPECT_EQ(searches[0].first, times.m_event - GetParam().expectedBeforeEvent);
    EXPECT_EQ(searches[0].second, times.m_end);
    // Playing begins 30 seconds before the event in both cases. An earlier start from the embedder
    // widens the searched range but does not move this point.
    EXPECT_THAT(Starts(), ::testing::ElementsAre(times.m_event - 30));
    // The window lasts beyond the test body and the plugin does not, so the window is wound down
    // while the plugin still exists.
    m_pWindow->Uninit();
}

INSTANTIATE_TEST_SUITE_P(Window, PluginTimes,
                         ::testing::Values(PluginCase{"StartAfterEventPlusRelay", 10, 30},
                                           PluginCase{"StartBeforeEventPlusRelay", 100, 100}),
                         [](const ::testing::TestParamInfo<PluginCase>& info) { return info.param.name; });

TEST_F(StreamPlayWindowPlaybackTest, WithoutAPluginARelayPlaysFromBeforeTheDevicesClockOverThePreviousDay)
{
    MakeWindow(nullptr);
    StartLive();

    m_pWindow->StartInstantPlayback(m_pCamera.get(), 30);

    EXPECT_THAT(Calls("DAXO_GetDVRConfig"), ::testing::Contains(::testing::HasSubstr("118")));
    const auto searches = Searches();
    ASSERT_EQ(searches.size(), 1u);
    // The device's clock stands at 10:00 on the 14th. The range is the 24 hours up to that moment,
    // and playing starts 30 seconds before it, at 9:59:30.
    EXPECT_EQ(searches[0].first, At(13, 10, 0));
    EXPECT_EQ(searches[0].second, At(14, 10, 0));
    const OxelGUIToolkit::CMultiTimeSlider* slider = Bar()->GetTimeSlider();
    // The range crosses midnight, so the slider has to cover two dates.
    EXPECT_EQ(slider->GetDateFrom(), QDate(2026, 12, 13));
    EXPECT_EQ(slider->GetDateTo(), QDate(2026, 12, 14));
    ASSERT_TRUE(PlaybackShown());
    EXPECT_THAT(Starts(), ::testing::ElementsAre(At(14, 9, 59, 30)));
}

TEST_F(StreamPlayWindowPlaybackTest, ADeviceTimeThatIsNoDateKeepsTheLocalTime)
{
    // Month 13 and day 0 make no date. The clock is set before the live view and the playback
    // start, so that playback meets it when it asks for the time.
    ASSERT_TRUE(DaxoSim::SetDeviceClock(kDepotAddress, kPort, DAXO_TIME{2026, 13, 0, 10, 0, 0}));
    MakeWindow(nullptr);
    StartLive();

    // The local time is read before and after the call, and the end of the range must lie between
    // the two. The start needs no tolerance, being exactly 24 hours before the end.
    const qint64 before = QDateTime::currentSecsSinceEpoch();
    m_pWindow->StartInstantPlayback(m_pCamera.get(), 30);
    const qint64 after = QDateTime::currentSecsSinceEpoch();

    const auto searches = Searches();
    ASSERT_EQ(searches.size(), 1u);
    EXPECT_GE(searches[0].second, before);
    EXPECT_LE(searches[0].second, after);
    EXPECT_EQ(searches[0].second - searches[0].first, 24 * 3600);
}

TEST_F(StreamPlayWindowPlaybackTest, WithoutLiveViewStartPlaybackAnswersFalseEvenWithARememberedCamera)
{
    MakeWindow(nullptr);
    // With neither a live view nor a plugin to supply times, this call starts nothing and leaves
    // the camera remembered for the check below.
    m_pWindow->StartInstantPlayback(m_pCamera.get(), 30);

    EXPECT_FALSE(m_pWindow->StartPlayback());
    EXPECT_TRUE(Calls("SearchRecordFiles").empty());
    EXPECT_FALSE(m_pWindow->IsInstantPlayback());
}

TEST_F(StreamPlayWindowPlaybackTest, ARefusedCameraLeavesTheWindowAsItWas)
{
    MakeWindow(nullptr);
    StartLive();
    // Set after the live view has started, so that just the playback request meets the changed
    // camera.
    m_pCamera->m_uiTranscoderID = 3;

    m_pWindow->StartInstantPlayback(m_pCamera.get(), 30);
    // A null camera is refused in the same way as the one before. The checks follow both calls, so
    // a search or a switch from either would be seen.
    m_pWindow->StartInstantPlayback(nullptr, 30);

    EXPECT_TRUE(Calls("SearchRecordFiles").empty());
    EXPECT_TRUE(m_playTypes.empty());
}

TEST_F(StreamPlayWindowPlaybackTest, PlaybackSwitchesDisplayStateBarAndToolBarAndTheSliderSeeks)
{
    MakeWindow(nullptr);
    StartLive();

    m_pWindow->StartInstantPlayback(m_pCamera.get(), 60);

    ASSERT_TRUE(PlaybackShown());
    EXPECT_TRUE(m_pWindow->IsInstantPlayback());
    EXPECT_TRUE(LiveWindow()->isHidden());
    EXPECT_FALSE(PlaybackWnd()->isHidden());
    EXPECT_FALSE(StateLabel("m_pLabPlaybackState")->isHidden());
    EXPECT_FALSE(StateLabel("m_pLabPlaybackSpeed")->isHidden());
    EXPECT_EQ(StateLabel("m_pLabPlaybackSpeed")->text(), QStringLiteral("1x"));
    EXPECT_EQ(Bar()->GetPlayState(), CStreamPlayToolBar::StatePlayback);
    EXPECT_FALSE(Bar()->GetTimeSlider()->GetTimeSegments(0).isEmpty());

    const qint64 seek = At(14, 9, 0);
    // The signal is emitted by hand in place of a real click, which would need the pixel position
    // of the time. The time arrives at the player unchanged, in seconds since the epoch.
    emit Bar()->GetTimeSlider()->SignalMouseClick(static_cast<time_t>(seek));
    EXPECT_THAT(Calls("SetPlaybackTime"), ::testing::Contains(std::to_string(seek)));
}

TEST_F(StreamPlayWindowPlaybackTest, TheSliderHoldsEachFoundFileOnceAtItsTimes)
{
    MakeWindow(nullptr);
    StartLive();
    m_pWindow->StartInstantPlayback(m_pCamera.get(), 60);
    ASSERT_TRUE(PlaybackShown());

    // qobject_cast gives null when the controller is of another type, so the assertion below also
    // checks the kind of controller behind the picture.
    auto* controller = qobject_cast<OxelPlayWindow::CInstantPlaybackController*>(PlaybackWnd()->GetDisplayController());
    ASSERT_NE(controller, nullptr);
    std::vector<Rekmo::CPlaybackFile*> files;
    controller->GetPlaybackCameraFiles(files);
    ASSERT_FALSE(files.empty());
    const auto expectSegmentsOfFiles = [&]
    {
        const auto segments = Bar()->GetTimeSlider()->GetTimeSegments(0);
        // A failed ASSERT leaves just the lambda, which is enough to keep the loop from reading
        // past the segments.
        ASSERT_EQ(segments.size(), static_cast<int>(files.size()));
        for (std::size_t i = 0; i < files.size(); ++i)
        {
            // Segment i is compared with file i, so the slider has to keep the order of the
            // controller's list as well as the times.
            EXPECT_EQ(segments[int(i)].dtBegin.toSecsSinceEpoch(), qint64(files[i]->GetFileBegTime())) << i;
            EXPECT_EQ(segments[int(i)].dtEnd.toSecsSinceEpoch(), qint64(files[i]->GetFileEndTime())) << i;
        }
    };
    expectSegmentsOfFiles();
    // A further find replaces the segments rather than adding to them.
    emit controller->SignalSearchFileSucc();
    expectSegmentsOfFiles();
}

struct BackCase
{
    const char* name;
    bool failPlayback; // else the playback menu's "Preview"
};

class BackToLive : public StreamPlayWindowPlaybackTest, public ::testing::WithParamInterface<BackCase>
{
};

TEST_P(BackToLive, LiveViewComesBack)
{
    MakeWindow(nullptr);
    StartLive();
    if (GetParam().failPlayback)
    {
        // Refused before playback is asked for, so its first search already fails.
        RekmoSim::RefuseSearches(DaxoSim::kErrorConnect);
        m_pWindow->StartInstantPlayback(m_pCamera.get(), 60);
        ASSERT_TRUE(WaitFor([this] { return !m_playTypes.empty(); }));
    }
    else
    {
        m_pWindow->StartInstantPlayback(m_pCamera.get(), 60);
        ASSERT_TRUE(PlaybackShown());
        QAction* preview = m_pWindow->findChild<CPlaybackMenuManager*>()->GetAction(PlaybackMenuParam::ActionPreview);
        ASSERT_NE(preview, nullptr);
        preview->trigger();
    }

    // The last reported switch has to be the one to live view. The wait is needed because a
    // failure can be reported after the start has returned.
    ASSERT_TRUE(WaitFor([this] { return !m_playTypes.empty() && !m_playTypes.back(); }));
    EXPECT_FALSE(m_pWindow->IsInstantPlayback());
    EXPECT_FALSE(LiveWindow()->isHidden());
    EXPECT_TRUE(PlaybackWnd()->isHidden());
    EXPECT_TRUE(StateLabel("m_pLabPlaybackState")->isHidden());
    EXPECT_EQ(Bar()->GetPlayState(), CStreamPlayToolBar::StateLiveView);
    // The live stream must be running again, or still, and not just its empty window be shown.
    EXPECT_TRUE(Previewing());
}

INSTANTIATE_TEST_SUITE_P(Window, BackToLive,
                         ::testing::Values(BackCase{"PlaybackMenuPreview", false}, BackCase{"PlaybackFailure", true}),
                         [](const ::testing::TestParamInfo<BackCase>& info) { return info.param.name; });

TEST_F(StreamPlayWindowPlaybackTest, StopInstantPlaybackWithARememberedCameraOnlyForgetsIt)
{
    MakeWindow(nullptr);
    StartLive();
    m_pWindow->StartInstantPlayback(m_pCamera.get(), 60);
    ASSERT_TRUE(PlaybackShown());

    // The first stop drops the remembered camera and nothing more, so it takes two calls to leave
    // playback.
    m_pWindow->StopInstantPlayback();
    // Lets a queued switch run, so that a delayed return to live view would show up in the checks
    // that follow.
    QCoreApplication::processEvents();
    EXPECT_TRUE(m_pWindow->IsInstantPlayback());
    EXPECT_FALSE(PlaybackWnd()->isHidden());

    // Forgotten, the next stop goes back to live view.
    m_pWindow->StopInstantPlayback();
    EXPECT_FALSE(m_pWindow->IsInstantPlayback());
    EXPECT_FALSE(LiveWindow()->isHidden());
    EXPECT_FALSE(m_playTypes.back());
}

TEST_F(StreamPlayWindowPlaybackTest, WithoutThePlaybackActionThereIsNoInstantPlayback)
{
    QList<CLiveViewMenuMgr::LiveViewActionType> live{static_cast<CLiveViewMenuMgr::LiveViewActionType>(4)};
    QList<PlaybackMenuParam::PlaybackActionType> playback{PlaybackMenuParam::ActionPreview};
    m_pWindow = std::make_unique<CStreamPlayWindow>(live, playback, &m_plugin, nullptr);
    m_pWindow->show();
    StartLive();
    // Drops the calls recorded while the live view started, so that an empty result below speaks
    // for the playback request alone.
    Journal::Clear();

    m_pWindow->StartInstantPlayback(m_pCamera.get(), 30);

    // The window builds no playback picture at all without the action, so the request has nothing
    // to switch to.
    EXPECT_EQ(PlaybackWnd(), nullptr);
    EXPECT_TRUE(Calls("SearchRecordFiles").empty());
}
} // namespace

namespace
{
TEST_F(StreamPlayWindowPlaybackTest, AnEmapPlaybackPlaysTheRelayBeforeItsTime)
{
    MakeWindow(nullptr);
    const QDateTime time = QDateTime::fromSecsSinceEpoch(At(14, 8, 30));

    EXPECT_FALSE(m_pWindow->EmapStartPlayback()); // no camera yet
    // The relay is counted back from the given time: 8:30 less 120 seconds is 8:28. That is both
    // the start of the searched range and the point where playing begins, and the given time is
    // the end.
    m_pWindow->EmapStartInstantPlayback(m_pCamera.get(), 120, time);

    ASSERT_TRUE(PlaybackShown());
    ASSERT_EQ(Searches().size(), 1u);
    EXPECT_EQ(Searches()[0],
              std::make_pair(static_cast<long long>(At(14, 8, 28)), static_cast<long long>(At(14, 8, 30))));
    EXPECT_THAT(Starts(), ::testing::ElementsAre(At(14, 8, 28)));

    // One call is enough here, while StopInstantPlayback needs a second one when a camera is
    // remembered.
    EXPECT_TRUE(m_pWindow->EmapStopInstantPlayback());
    EXPECT_FALSE(m_pWindow->IsInstantPlayback());
    EXPECT_FALSE(m_playTypes.back());
}

class RememberedLive : public StreamPlayWindowPlaybackTest, public ::testing::WithParamInterface<bool>
{
};

// Back from the playback of a remembered camera, live view of it starts when the operator may watch it.
TEST_P(RememberedLive, BackToLiveViewStartsTheRememberedCamera)
{
    const bool mayWatch = GetParam();
    if (!mayWatch)
    {
        // The right is taken away before the window exists, so the refusal is in force when live
        // view is asked for.
        m_users.Refuse(1, kDockID);
    }
    // The plugin's times let playback start without a live view, so the camera is known to the
    // window just from the playback request.
    CTimesPlugin times;
    times.m_event = At(14, 9, 0);
    times.m_start = At(14, 8, 0);
    times.m_end = At(14, 9, 30);
    MakeWindow(&times);
    m_pWindow->StartInstantPlayback(m_pCamera.get(), 30);
    ASSERT_TRUE(PlaybackShown());

    m_pWindow->findChild<CPlaybackMenuManager*>()->GetAction(PlaybackMenuParam::ActionPreview)->trigger();

    EXPECT_FALSE(LiveWindow()->isHidden());
    if (mayWatch)
    {
        // Exactly one start is expected; a second preview of the same camera would fail the match.
        EXPECT_THAT(Calls("CBasePreview::StartPreview"), ::testing::ElementsAre("5, 100"));
        EXPECT_TRUE(WaitFor([this] { return Previewing(); }));
    }
    else
    {
        // Refused before any stream is asked for.
        EXPECT_TRUE(Calls("CBasePreview::StartPreview").empty());
        EXPECT_FALSE(Previewing());
    }
    m_pWindow->Uninit();
}

INSTANTIATE_TEST_SUITE_P(Window, RememberedLive, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info)
                         { return info.param ? "WithTheRight" : "WithoutTheRight"; });
// The playback menu holds the pointer as the live-view menu does: once it closes, the tool bar and the close button
// stay while the pointer is over the picture, and go when a window one of its actions opened lies under it.
class PlaybackMenuBars : public StreamPlayWindowPlaybackTest, public ::testing::WithParamInterface<bool>
{
protected:
    void SetUp() override
    {
        // The setting is put in place before the base sets up, so the window made later finds the
        // tool bars enabled from its first layout and no forced resize is needed.
        m_config.SetEnableToolBar(true);
        m_system.m_pSystemConfig = &m_config;
        StreamPlayWindowPlaybackTest::SetUp();
    }

    void TearDown() override
    {
        // The window goes first, while the setting it reads is still there. After that the pointer
        // can be cleared, since m_config is destroyed before the base's members.
        m_pWindow.reset();
        m_system.m_pSystemConfig = nullptr;
        StreamPlayWindowPlaybackTest::TearDown();
    }

    tessel::CSystemConfig m_config;
};

TEST_P(PlaybackMenuBars, TheBarsFollowThePointerOnceTheMenuCloses)
{
    const bool opensWindow = GetParam();
    MakeWindow(nullptr);
    StartLive();
    m_pWindow->StartInstantPlayback(m_pCamera.get(), 60);
    ASSERT_TRUE(PlaybackShown());
    auto* close = m_pWindow->findChild<QPushButton*>(QStringLiteral("m_pCloseBtn"));
    ASSERT_NE(close, nullptr);
    const QPoint inside(201, 151);
    // The event carries the position twice, in the window and on the screen. Both must name the
    // same point as the real cursor, or the window and the menu would disagree on where the
    // pointer is.
    const QPoint centre = m_pWindow->mapToGlobal(inside);
    QCursor::setPos(centre);
    QMouseEvent move(QEvent::MouseMove, inside, centre, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(m_pWindow.get(), &move);
    ASSERT_TRUE(Bar()->isVisible());
    ASSERT_TRUE(close->isVisible());

    QWidget opened;
    // A square of 100 x 100 centred on the pointer, so once it opens the pointer is over this
    // window and no longer over the picture.
    opened.setGeometry(QRect(centre - QPoint(50, 50), QSize(100, 100)));
    ASSERT_TRUE(RightClickThenOpen(m_pWindow.get(), inside, opensWindow ? &opened : nullptr));
    // Both cases end with the pointer in the same place. What differs is the window under it, so
    // the bar and the button stay just when nothing was opened.
    EXPECT_EQ(Bar()->isVisible(), !opensWindow);
    EXPECT_EQ(close->isVisible(), !opensWindow);
}

INSTANTIATE_TEST_SUITE_P(StreamPlayWindowPlaybackTest, PlaybackMenuBars, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info)
                         { return info.param ? "AWindowOpened" : "MenuJustClosed"; });
} // namespace
