// The playback delegates: only the end of the files is announced, with the name the notice carries, and
// event playback stays silent. The controller interface keeps the signatures its display frame calls.

#include "playwindow/controller/Playback/AbstractPlaybackController.h"
#include "playwindow/controller/Playback/CameraPlaybackDelegate.h"
#include "playwindow/controller/Playback/EventPlaybackDelegate.h"
#include "playwindow/controller/Playback/PlaybackRemoteEvent.h"

#include <Vistrel/Sim.h>

#include <gtest/gtest.h>

#include <type_traits>

namespace
{
using OxelPlayWindow::CPlaybackRemoteEvent;

// Builds the event the way a library notice arrives, through the library's parameter record, so
// the camera name travels inside the event. The delegate's text can then be checked against that
// name.
CPlaybackRemoteEvent Notice(Rekmo::CPlaybackObserver::StateType state, const std::string& cameraName)
{
    Rekmo::CPlaybackObserver::Param param;
    param.eState = state;
    param.stCamera.strCameraName = cameraName;
    return CPlaybackRemoteEvent(param);
}

// The simulator's list is emptied first, so the result holds just what this one event raised and a
// loop can call it again and again without adding up earlier notices.
std::vector<VistrelSim::Notice> NoticesAfter(OxelPlayWindow::CAbstractCameraPlaybackDelegate& delegate,
                                             const CPlaybackRemoteEvent& event)
{
    VistrelSim::Reset();
    delegate.UpdatePlaybackEvent(event);
    return VistrelSim::Notices();
}

TEST(PlaybackDelegateTest, OnlyTheEndOfTheFilesIsAnnouncedWithTheEventsCameraName)
{
    QObject controller;
    auto* delegate = new OxelPlayWindow::CCameraPlaybackDelegate(&controller);
    // Runs through the library states by number, so a delegate that also announced a neighbouring
    // state, such as a plain stop, would fail here with that number in the message.
    for (int state = 0; state <= 29; ++state)
    {
        const auto notices =
            NoticesAfter(*delegate, Notice(static_cast<Rekmo::CPlaybackObserver::StateType>(state), "Gate"));
        if (state == Rekmo::CPlaybackObserver::PLAYBACK_COMPLETE)
        {
            ASSERT_EQ(notices.size(), 1u);
            EXPECT_EQ(notices[0].kind, VistrelSim::NoticeKind::NoticeAndEvent);
            EXPECT_EQ(notices[0].text, QStringLiteral("Gate Playback complete."));
        }
        else
        {
            EXPECT_TRUE(notices.empty()) << "library state " << state;
        }
    }
    // The states the controller raises itself are no end of playback either.
    for (const auto state :
         {CPlaybackRemoteEvent::PLAYBACK_SOUND_CONTROL_CHANGED, CPlaybackRemoteEvent::PLAYBACK_TEMPERATURE_OFF,
          CPlaybackRemoteEvent::PLAYBACK_TEMPERATURE_ON})
    {
        EXPECT_TRUE(NoticesAfter(*delegate, CPlaybackRemoteEvent(state)).empty()) << state;
    }
    // The notice list belongs to the simulator and outlives the test, so it is left empty for the
    // next one.
    VistrelSim::Reset();
}

TEST(PlaybackDelegateTest, TheCameraNameIsConvertedFromTheLocalCodePage)
{
    QObject controller;
    OxelPlayWindow::CCameraPlaybackDelegate delegate(&controller);
    // The literal is split before the "d" because a hex escape takes in every hex digit that
    // follows: unsplit, \xBC and d would be read as one number. The bytes C3 BC form a single
    // letter in UTF-8, which the expected text below decodes the same way.
    const auto notices = NoticesAfter(delegate, Notice(Rekmo::CPlaybackObserver::PLAYBACK_COMPLETE, "Tor S\xC3\xBC"
                                                                                                    "d"));
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].text, QString::fromUtf8("Tor S\xC3\xBC"
                                                 "d Playback complete."));
    VistrelSim::Reset();
}

TEST(PlaybackDelegateTest, TheEventDelegateSilencesTheCompletionNotice)
{
    OxelPlayWindow::CEventPlaybackDelegate delegate(nullptr);
    // This is the same notice that makes the camera delegate announce the end, so an empty list
    // shows that the event delegate suppresses it.
    EXPECT_TRUE(NoticesAfter(delegate, Notice(Rekmo::CPlaybackObserver::PLAYBACK_COMPLETE, "Gate")).empty());
    EXPECT_TRUE(NoticesAfter(delegate, Notice(Rekmo::CPlaybackObserver::PLAYBACK_STOPPED, "Gate")).empty());
    VistrelSim::Reset();
}

// The later controllers implement exactly these; a display frame calls them through the base.
using OxelPlayWindow::CAbstractPlaybackController;
// Checked while compiling: a changed return type, parameter or const breaks the build here. Adding
// an overload does so too, since the address of the name would become ambiguous.
static_assert(
    std::is_same_v<decltype(&CAbstractPlaybackController::GetPort), long (CAbstractPlaybackController::*)() const>);
static_assert(std::is_same_v<decltype(&CAbstractPlaybackController::RegisterDrawFun),
                             void (CAbstractPlaybackController::*)(void (*)(int, void*, void*), void*, unsigned int)>);
static_assert(std::is_same_v<decltype(&CAbstractPlaybackController::SetDisplayRegion),
                             bool (CAbstractPlaybackController::*)(float, float, float, float)>);
static_assert(std::is_abstract_v<CAbstractPlaybackController> &&
              std::is_abstract_v<OxelPlayWindow::CAbstractCameraPlaybackDelegate>);
} // namespace
