// The instant playback display window over the simulated recorder: it plays a camera's recording from the moment
// asked, reports a refused start twice as the controller and the window both fail, relays the controller's
// signals and the sound states of its events, and empties the playback menu when the controller resets.

#include "tests/playwindow/controller/Playback/PlaybackWorld.h"
#include "tests/playwindow/ui/FakePlaybackController.h"
#include "tests/support/Wait.h"

#include "playwindow/controller/Playback/InstantPlaybackController.h"
#include "playwindow/controller/Playback/PlaybackRemoteEvent.h"
#include "playwindow/ui/InstantPlaybackDisplayWnd.h"
#include "playwindow/ui/PlaybackMenuManager.h"

#include <DaxoSDK/Sim.h>
#include <Rekmo/Sim.h>

#include <QtTest/QSignalSpy>
#include <QtWidgets/QAction>

#include <gmock/gmock.h>

#include <functional>
#include <memory>

namespace
{
using namespace tessel::test;
using OxelPlayWindow::CInstantPlaybackController;
using OxelPlayWindow::CInstantPlaybackDisplayWnd;
using OxelPlayWindow::CPlaybackMenuManager;
using OxelPlayWindow::CPlaybackRemoteEvent;
using OxelPlayWindow::PlaybackMenuParam;
using Type = PlaybackMenuParam::PlaybackActionType;

// Each test gets a new menu and a new window built on it, over the world the base fixture
// prepares. The tests work from two sides: they call the window and check its answers, or emit
// signals on the controller behind it and count with QSignalSpy what the window sends on.
class InstantPlaybackDisplayWndTest : public CPlaybackWorldTest
{
protected:
    void SetUp() override
    {
        CPlaybackWorldTest::SetUp();
        m_pMenu = std::make_unique<CPlaybackMenuManager>(nullptr);
        QList<Type> types;
        // Both ends count, so the menu is asked for 28 types. The reset test at the end walks the
        // same range, so the two loops have to change together.
        for (int type = 1; type <= 28; ++type)
        {
            types.append(static_cast<Type>(type));
        }
        m_pMenu->CreateMenu(types);
        // The window gets a plain pointer to the menu and no parent, so the two unique_ptr members
        // alone decide when each one goes.
        m_pWindow = std::make_unique<CInstantPlaybackDisplayWnd>(m_pMenu.get(), nullptr);
        m_pWindow->resize(352, 288);
    }
    void TearDown() override
    {
        // The window goes before the menu it points to, and both go before the base fixture takes
        // its world down, the reverse of SetUp. A test may already have dropped the menu;
        // resetting an empty unique_ptr does nothing.
        m_pWindow.reset();
        m_pMenu.reset();
        CPlaybackWorldTest::TearDown();
    }

    // The cast gives null when the window has no controller or one of another class. The tests
    // that emit through the result use it unchecked, so they must leave the window's own
    // controller in place.
    CInstantPlaybackController* Controller() const
    {
        return qobject_cast<CInstantPlaybackController*>(m_pWindow->GetDisplayController());
    }

    std::unique_ptr<CPlaybackMenuManager> m_pMenu;
    std::unique_ptr<CInstantPlaybackDisplayWnd> m_pWindow;
};

TEST_F(InstantPlaybackDisplayWndTest, PlaysTheCameraFromTheMomentAskedThroughItsOwnController)
{
    ASSERT_NE(Controller(), nullptr);
    // As a child of the window the controller is deleted with it, so the fixture does not hold it
    // separately.
    EXPECT_EQ(Controller()->parent(), m_pWindow.get());
    EXPECT_EQ(Controller()->GetPlaybackWnd(), m_pWindow.get());
    EXPECT_EQ(Controller()->GetLinkPlaybackMenuManager(), m_pMenu.get());
    EXPECT_EQ(m_pWindow->GetPlayMenu(), m_pMenu.get());
    // The spies exist before the start, since a signal sent before its spy is connected would not
    // be counted.
    QSignalSpy started(m_pWindow.get(), &CInstantPlaybackDisplayWnd::SignalPlaybackStarted);
    QSignalSpy stopped(m_pWindow.get(), &CInstantPlaybackDisplayWnd::SignalPlaybackStopped);
    EXPECT_FALSE(m_pWindow->IsInstantPlayback());

    RekmoTest::CFakeCamera& camera = Camera(1, "Gate");
    const long startAt = At(14, 9, 30);
    ASSERT_TRUE(m_pWindow->StartInstantPlayback(&camera, At(14, 8), At(14, 12), startAt));
    // A true result only says the start was accepted. Playing is confirmed by the signal, so the
    // state and the time are read after it.
    ASSERT_TRUE(WaitFor([&] { return started.count() == 1; }));
    EXPECT_TRUE(m_pWindow->IsInstantPlayback());
    // The recorded time runs on while the test looks, so it is compared with a lower bound rather
    // than an exact second. The same holds after the jump to 11 o'clock below.
    EXPECT_GE(Controller()->GetOSDTime(), startAt);
    unsigned int width = 0;
    unsigned int height = 0;
    EXPECT_TRUE(m_pWindow->GetPictureSize(width, height));
    EXPECT_GT(width, 0u);
    EXPECT_TRUE(m_pWindow->SetInstantPlaybackTime(At(14, 11)));
    EXPECT_GE(Controller()->GetOSDTime(), At(14, 11));
    EXPECT_TRUE(m_pWindow->Snapshot());
    EXPECT_TRUE(m_pWindow->OpenSound());
    EXPECT_TRUE(m_pWindow->IsOpenSound());
    m_pWindow->CloseSound();
    EXPECT_FALSE(m_pWindow->IsOpenSound());
    EXPECT_EQ(m_pWindow->GetPlaybackSpeed(), 0);
    EXPECT_FALSE(m_pWindow->IsClips());

    m_pWindow->StopInstantPlayback();
    EXPECT_FALSE(m_pWindow->IsInstantPlayback());
    EXPECT_TRUE(WaitFor([&] { return stopped.count() >= 1; }));
}

TEST_F(InstantPlaybackDisplayWndTest, ARefusedSearchFailsTwice)
{
    QSignalSpy failed(m_pWindow.get(), &CInstantPlaybackDisplayWnd::SignalStartPlaybackFailed);
    RekmoTest::CFakeCamera& camera = Camera(1, "Gate");
    // The refusal stays in force until it is set back to 0. Left on, it would also stop the second
    // start below at its search.
    RekmoSim::RefuseSearches(DaxoSim::kErrorConnect);
    EXPECT_FALSE(m_pWindow->StartInstantPlayback(&camera, At(14, 8), At(14, 12), At(14, 9)));
    // The count is read without waiting, so both failures have to arrive before the call returns.
    EXPECT_EQ(failed.count(), 2) << "the controller's search failure and the window's own";
    RekmoSim::RefuseSearches(0);

    // A start refused later is relayed once.
    failed.clear();
    // Now the search succeeds and the call returns true; the refusal only comes up when playback
    // itself is started, so the signal has to be waited for.
    RekmoSim::RefusePlaybackCall("StartSequencePlayback", DaxoSim::kErrorConnect);
    EXPECT_TRUE(m_pWindow->StartInstantPlayback(&camera, At(14, 8), At(14, 12), At(14, 9)));
    EXPECT_TRUE(WaitFor([&] { return failed.count() == 1; }));
    RekmoSim::RefusePlaybackCall("StartSequencePlayback", 0);
}

TEST_F(InstantPlaybackDisplayWndTest, WithoutAnInstantControllerEveryRequestFails)
{
    // The window keeps a pointer to this local object and outlives it, which is why the test ends
    // by setting the controller to null.
    CFakePlaybackController other;
    m_pWindow->SetDisplayController(&other);
    QSignalSpy failed(m_pWindow.get(), &CInstantPlaybackDisplayWnd::SignalStartPlaybackFailed);
    QSignalSpy volume(m_pWindow.get(), &CInstantPlaybackDisplayWnd::SignalSoundValueChanged);
    EXPECT_FALSE(m_pWindow->StartInstantPlayback(&Camera(1, "Gate"), At(14, 8), At(14, 12), At(14, 9)));
    // One failure here, not two: with no instant controller there is no search to fail, and only
    // the window's own report remains.
    EXPECT_EQ(failed.count(), 1);
    EXPECT_FALSE(m_pWindow->IsInstantPlayback());
    EXPECT_FALSE(m_pWindow->SetInstantPlaybackTime(At(14, 9)));
    EXPECT_FALSE(m_pWindow->IsSupportReversePlayback());
    EXPECT_FALSE(m_pWindow->Snapshot());
    EXPECT_FALSE(m_pWindow->OpenSound());
    EXPECT_FALSE(m_pWindow->SetVolume(10));
    EXPECT_EQ(m_pWindow->GetVolume(), 0);
    EXPECT_EQ(m_pWindow->GetPlaybackSpeed(), 0);
    // These two return nothing to check; they only have to come back without an instant controller
    // to pass the request to.
    m_pWindow->StopInstantPlayback();
    m_pWindow->CloseSound();

    // The event is handed straight to the window. The volume it then reports is 0, the same as
    // GetVolume gave above.
    m_pWindow->OnPlaybackEvent(CPlaybackRemoteEvent(CPlaybackRemoteEvent::PLAYBACK_VOLUME_CHANGED));
    ASSERT_EQ(volume.count(), 1);
    EXPECT_EQ(volume[0][0].toUInt(), 0u);
    m_pWindow->SetDisplayController(nullptr);
}

TEST_F(InstantPlaybackDisplayWndTest, TheSoundStatesOfTheControllersEventsAreRelayed)
{
    RekmoTest::CFakeCamera& camera = Camera(1, "Gate");
    QSignalSpy started(m_pWindow.get(), &CInstantPlaybackDisplayWnd::SignalPlaybackStarted);
    ASSERT_TRUE(m_pWindow->StartInstantPlayback(&camera, At(14, 8), At(14, 12), At(14, 9)));
    ASSERT_TRUE(WaitFor([&] { return started.count() == 1; }));
    ASSERT_TRUE(m_pWindow->OpenSound());
    ASSERT_TRUE(m_pWindow->SetVolume(1234));
    ASSERT_EQ(m_pWindow->GetVolume(), 1234);

    // Connected only after the sound was opened and the volume set, so that the counts below come
    // from the events raised by hand.
    QSignalSpy sound(m_pWindow.get(), &CInstantPlaybackDisplayWnd::SignalSoundChanged);
    QSignalSpy volume(m_pWindow.get(), &CInstantPlaybackDisplayWnd::SignalSoundValueChanged);
    QSignalSpy enabled(m_pWindow.get(), &CInstantPlaybackDisplayWnd::SignalSoundEnable);
    const auto raise = [&](CPlaybackRemoteEvent::StateType state, bool volumeEnable = false)
    {
        CPlaybackRemoteEvent event(state);
        event.SetVolumeEnable(volumeEnable);
        emit Controller()->SignalPlaybackEvent(event);
    };
    raise(CPlaybackRemoteEvent::PLAYBACK_SOUND_OPENED);
    raise(CPlaybackRemoteEvent::PLAYBACK_SOUND_CLOSED);
    raise(CPlaybackRemoteEvent::PLAYBACK_VOLUME_CHANGED);
    raise(CPlaybackRemoteEvent::PLAYBACK_SOUND_CONTROL_CHANGED, true);
    raise(CPlaybackRemoteEvent::PLAYBACK_SOUND_CONTROL_CHANGED, false);
    // The last two events concern neither sound nor volume and must add nothing: the five before
    // them account for two sound, one volume and two enable signals.
    raise(CPlaybackRemoteEvent::PLAYBACK_CLIP_WRITE_FAILED);
    raise(CPlaybackRemoteEvent::PLAYBACK_PICTURE_SIZE_CHANGED);
    ASSERT_EQ(sound.count(), 2);
    EXPECT_TRUE(sound[0][0].toBool());
    EXPECT_FALSE(sound[1][0].toBool());
    ASSERT_EQ(volume.count(), 1);
    // The event was given no volume, so 1234 can only be the value set on the controller earlier.
    EXPECT_EQ(volume[0][0].toUInt(), 1234u);
    ASSERT_EQ(enabled.count(), 2);
    EXPECT_TRUE(enabled[0][0].toBool());
    EXPECT_FALSE(enabled[1][0].toBool());
}

// One row of the relay table. The window's signal is kept as text so that signals with different
// parameters fit in one field, and an empty argument list stands for a signal without parameters.
struct RelayCase
{
    const char* name;
    std::function<void(CInstantPlaybackController&)> emitFromController;
    const char* windowSignal; // as SIGNAL() gives it
    QVariantList arguments;
};

TEST_F(InstantPlaybackDisplayWndTest, TheControllersSignalsBecomeTheWindows)
{
    const std::vector<RelayCase> cases = {
        {"speed",
         [](CInstantPlaybackController& c) { emit c.SignalPlaySpeedChanged(2); },
         SIGNAL(SignalPlaySpeedChanged(int)),
         {2}},
        {"start failed",
         [](CInstantPlaybackController& c) { emit c.SignalSignalStartPlaybackFailed(); },
         SIGNAL(SignalStartPlaybackFailed()),
         {}},
        {"search failed",
         [](CInstantPlaybackController& c) { emit c.SignalSearchCameraFileFailed(); },
         SIGNAL(SignalStartPlaybackFailed()),
         {}},
        {"stopped",
         [](CInstantPlaybackController& c) { emit c.SignalPlaybackStopped(); },
         SIGNAL(SignalPlaybackStopped()),
         {}},
        {"started",
         [](CInstantPlaybackController& c) { emit c.SignalPlaybackStarted(); },
         SIGNAL(SignalPlaybackStarted()),
         {}},
        {"record",
         [](CInstantPlaybackController& c) { emit c.SignalRecordChanged(true); },
         SIGNAL(SignalRecordChanged(bool)),
         {true}},
        {"picture size",
         [](CInstantPlaybackController& c) { emit c.SignalPictureSizeChanged(); },
         SIGNAL(SignalScaleTypeChanged()),
         {}},
    };
    for (const RelayCase& test : cases)
    {
        SCOPED_TRACE(test.name);
        // A new spy for each row starts at zero, which matters because two rows expect the same
        // window signal.
        QSignalSpy spy(m_pWindow.get(), test.windowSignal);
        // A signature given as text is only looked up at run time; a misspelt one leaves the spy
        // invalid, which would otherwise look like a missing relay.
        ASSERT_TRUE(spy.isValid());
        test.emitFromController(*Controller());
        ASSERT_EQ(spy.count(), 1);
        // Compares the whole argument list, so both the number of arguments and their values must
        // match; the speed row expects exactly one, 2.
        EXPECT_EQ(spy[0], test.arguments);
    }
}

TEST_F(InstantPlaybackDisplayWndTest, AControllerResetHidesEveryPlaybackAction)
{
    // Everything is shown first, so an entry found hidden afterwards was hidden by the reset and
    // not by its starting state.
    m_pMenu->SetAllActionVisiable(true);
    emit Controller()->SignalInitPlayState();
    int hidden = 0;
    for (int type = 1; type <= 28; ++type)
    {
        // The menu's own entries; those of its sub-menus hide with their sub-menu's entry.
        QAction* action = m_pMenu->GetAction(static_cast<Type>(type));
        if (action != nullptr && m_pMenu->actions().contains(action))
        {
            EXPECT_FALSE(action->isVisible()) << type;
            ++hidden;
        }
    }
    // Without this the test would also pass if the loop had found no entry to check.
    EXPECT_GT(hidden, 10);

    // A menu that is gone is skipped.
    m_pMenu.reset();
    emit Controller()->SignalInitPlayState();
}
} // namespace
