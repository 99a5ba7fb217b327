// The hosts of a PTZ panel: the play-window PTZ manager binds its panel to the selected play window of a set
// as that window's live view and the operator's PTZ right allow, and the "PTZ" dialog of the event pages
// unbinds and hides its panel on closing.

#include "playwindow/controller/LiveView/LiveViewController.h"
#include "playwindow/controller/LiveView/LiveViewEvent.h"
#include "playwindow/ui/OnScreenPtzController.h"
#include "playwindow/ui/PTZ/PTZControlDialog.h"
#include "playwindow/ui/PTZ/PTZControlWnd.h"
#include "playwindow/ui/PTZ/PTZMgr.h"
#include "playwindow/ui/PTZ/PlayWindowsPtzMgr.h"
#include "playwindow/ui/StreamPlayWindow.h"
#include "tests/playwindow/ui/PTZ/PTZWorld.h"
#include "tests/support/Wait.h"

#include <Pendra/PreviewICamera.h>

#include <QtTest/QSignalSpy>
#include <QtWidgets/QPushButton>

#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

namespace tessel::test
{
namespace
{
// Checks both hosts against a simulated camera and a real panel. The fixture puts the camera into
// the world, then builds a host widget, two play windows, the panel and the manager. A test
// previews a camera in a window, emits that window's signals and compares the panel's state with
// an expected Binding. The manager takes its answer from the window's live-view controller, its
// on-screen PTZ controller and the user rights, so tests change those and select the window again.
// The dialog test needs no manager: it works on the panel that the dialog holds.
constexpr unsigned int kCameraID = 11;

// What the panel shows of its binding.
struct Binding
{
    bool bound;
    bool enabled;
    bool position3D;
    bool manualTrack;
    // Compares the four flags together, so a mode left on by an earlier binding fails a test that
    // looks at the binding as a whole.
    bool operator==(const Binding& other) const
    {
        return bound == other.bound && enabled == other.enabled && position3D == other.position3D &&
               manualTrack == other.manualTrack;
    }
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in Binding's namespace.
// Without it a failed comparison would print the struct as raw bytes.
void PrintTo(const Binding& binding, std::ostream* os)
{
    *os << "bound " << binding.bound << ", enabled " << binding.enabled << ", 3D " << binding.position3D
        << ", manual track " << binding.manualTrack;
}

class PlayWindowsPtzMgrTest : public CPTZWorldTest
{
protected:
    void SetUp() override
    {
        CPTZWorldTest::SetUp();
        // An ASSERT in the base SetUp leaves that function alone, so control comes back here even
        // after a fatal failure. Without this check the windows would be built on a half-made
        // world.
        if (HasFatalFailure())
        {
            return;
        }
        m_pPlayWindow->hide();
        PTZCamera(kCameraID, 1, true);
        m_pHost = std::make_unique<QWidget>();
        for (int i = 0; i < 2; ++i)
        {
            QList<CLiveViewMenuMgr::LiveViewActionType> actions;
            QList<OxelPlayWindow::PlaybackMenuParam::PlaybackActionType> playbackActions;
            m_windows.push_back(
                std::make_unique<CStreamPlayWindow>(actions, playbackActions, &m_plugin, nullptr, m_pHost.get()));
            // m_set holds plain pointers to the windows that m_windows owns, in the same order, so
            // Window(0) is also m_set[0].
            m_set.push_back(m_windows.back().get());
        }
        m_pPanel = std::make_unique<CPTZControlWnd>(nullptr, false, false, false);
        m_pManager = std::make_unique<CPlayWindowsPtzMgr>(m_pHost.get());
        m_pManager->SetPtzControlWindow(m_pPanel.get());
        m_pManager->SetPlayWindows(m_set);
    }

    void TearDown() override
    {
        // The manager goes first because it was given the panel and the windows as plain pointers.
        // The windows are cleared before m_pHost, as a Qt parent deletes the children it still has
        // and the unique_ptrs would then delete them again.
        m_pManager.reset();
        m_pPanel.reset();
        m_windows.clear();
        m_pHost.reset();
        CPTZWorldTest::TearDown();
    }

    CStreamPlayWindow& Window(int index) { return *m_windows[static_cast<std::size_t>(index)]; }

    static bool Previewing(CStreamPlayWindow& window)
    {
        const Pendra::CPreviewICamera* preview = window.m_pLiveViewController->m_pPreview;
        // A null preview counts as not previewing, so WaitFor can poll this before the stream
        // exists.
        return preview != nullptr && preview->IsPreview();
    }

    // A successful StartLiveView is not enough, since the preview may start later, hence the wait.
    // A failing ASSERT leaves just this helper, so callers wrap the call in
    // ASSERT_NO_FATAL_FAILURE.
    void Preview(CStreamPlayWindow& window)
    {
        ASSERT_TRUE(window.StartLiveView(kCameraID, Pendra::CBasePreview::STREAM_CAMERA));
        ASSERT_TRUE(WaitFor([&] { return Previewing(window); }));
    }

    // Emits the window's signal from outside, which Qt permits, so the manager reacts without a
    // mouse event.
    static void Select(CStreamPlayWindow& window) { Q_EMIT window.SignalPlayWindowSelected(); }

    static void Report(CStreamPlayWindow& window, int state)
    {
        Q_EMIT window.SignalUpdateLiveViewState(OxelPlayWindow::CLiveViewEvent(state, kCameraID, std::string(), 0, 0));
    }

    static COnScreenPtzController& OnScreen(CStreamPlayWindow& window)
    {
        // The search stops at direct children, so a controller nested deeper is not taken by
        // mistake. The result is dereferenced unchecked: a window must have such a child.
        return *window.findChild<COnScreenPtzController*>(QString(), Qt::FindDirectChildrenOnly);
    }

    Binding Shown() const
    {
        // The values follow the field order of Binding, as aggregate initialisation goes by
        // position.
        return {m_pPanel->GetCamera() != nullptr, m_pPanel->IsEnableControl(), m_pPanel->Is3DPosition(),
                m_pPanel->IsManualTrack()};
    }

    std::unique_ptr<QWidget> m_pHost;
    std::vector<std::unique_ptr<CStreamPlayWindow>> m_windows;
    QVector<CStreamPlayWindow*> m_set;
    std::unique_ptr<CPTZControlWnd> m_pPanel;
    std::unique_ptr<CPlayWindowsPtzMgr> m_pManager;
};

TEST_F(PlayWindowsPtzMgrTest, SelectingAWindowWithoutLiveVideoUnbindsThePanel)
{
    for (int i = 0; i < 2; ++i)
    {
        EXPECT_EQ(OnScreen(Window(i)).m_pPtzControlWnd, m_pPanel.get()) << "every window of the set gets the panel";
    }
    // The panel starts bound with both modes requested, so the four false flags must come from the
    // selection and not from a fresh panel.
    m_pPanel->SetCamera(&*m_ptzCameras.front(), std::string());
    m_pPanel->Set3DPosition(true);
    m_pPanel->SetManualTrack(true);
    Select(Window(0));
    EXPECT_EQ(Shown(), (Binding{false, false, false, false}));
}

TEST_F(PlayWindowsPtzMgrTest, AGrantedRightEnablesThePanelAndMirrorsTheWindowsChosenMode)
{
    ASSERT_NO_FATAL_FAILURE(Preview(Window(0)));
    // Two of the four modes have a flag on the panel. WindowPTZZoom therefore looks the same as
    // WindowPTZNone: bound and enabled with both flags off.
    const struct
    {
        COnScreenPtzController::LiveViewWindowPTZType mode;
        Binding shown;
    } cases[] = {
        {COnScreenPtzController::WindowPTZNone, {true, true, false, false}},
        {COnScreenPtzController::WindowPTZ3DPosition, {true, true, true, false}},
        {COnScreenPtzController::WindowPTZManualTrack, {true, true, false, true}},
        {COnScreenPtzController::WindowPTZZoom, {true, true, false, false}},
    };
    for (const auto& entry : cases)
    {
        SCOPED_TRACE(entry.mode);
        OnScreen(Window(0)).m_enumPTZType = entry.mode;
        Select(Window(0));
        EXPECT_EQ(Shown(), entry.shown);
        EXPECT_EQ(m_pPanel->GetCamera(), &*m_ptzCameras.front());
    }
    OnScreen(Window(0)).m_enumPTZType = COnScreenPtzController::WindowPTZNone;
}

TEST_F(PlayWindowsPtzMgrTest, ARefusedRightOrALostConnectionBindsButDisables)
{
    ASSERT_NO_FATAL_FAILURE(Preview(Window(0)));
    OnScreen(Window(0)).m_enumPTZType = COnScreenPtzController::WindowPTZ3DPosition;
    // The window stays in 3D mode while the right is refused. The expected 3D flag is still false,
    // because a mode is mirrored only together with enabled control.
    m_users.Refuse(2, kCameraID);
    Select(Window(0));
    EXPECT_EQ(Shown(), (Binding{true, false, false, false}));

    // The window's mode was not touched, so 3D comes back with the right: the refusal held the
    // mode back on the panel without clearing it in the window.
    m_users.Clear();
    Select(Window(0));
    EXPECT_EQ(Shown(), (Binding{true, true, true, false}));
    // The preview itself keeps running, which is why the camera stays bound and just the control
    // is lost.
    Window(0).m_pLiveViewController->m_bConnectFailed = true;
    Select(Window(0));
    EXPECT_EQ(Shown(), (Binding{true, false, false, false}));
    Window(0).m_pLiveViewController->m_bConnectFailed = false;
    OnScreen(Window(0)).m_enumPTZType = COnScreenPtzController::WindowPTZNone;
}

TEST_F(PlayWindowsPtzMgrTest, OnlyTheSelectedWindowsStartStopAndConnectionStatesRebind)
{
    ASSERT_NO_FATAL_FAILURE(Preview(Window(0)));
    // The second window previews too, so it has a camera it could bind if the manager listened to
    // unselected windows.
    ASSERT_NO_FATAL_FAILURE(Preview(Window(1)));
    Select(Window(0));
    ASSERT_EQ(Shown(), (Binding{true, true, false, false}));
    const struct
    {
        int state;
        bool rebinds;
    } cases[] = {{0, true}, {1, true}, {7, true}, {8, true}, {2, false}, {3, false}, {6, false}};
    for (const auto& entry : cases)
    {
        SCOPED_TRACE(entry.state);
        // Each round starts unbound, so a camera found afterwards was bound by that round's
        // report. Window 1 reports first, as a binding made by window 0 would hide a wrong
        // reaction to it.
        m_pPanel->SetCamera(nullptr, std::string());
        Report(Window(1), entry.state);
        EXPECT_EQ(m_pPanel->GetCamera(), nullptr) << "an unselected window changes nothing";
        Report(Window(0), entry.state);
        EXPECT_EQ(m_pPanel->GetCamera() != nullptr, entry.rebinds);
    }

    // A window taken out of the set is no longer followed, nor activated.
    QVector<CStreamPlayWindow*> rest = {&Window(1)};
    // Window 0 is the selected window at this point, so being selected earlier does not keep it
    // followed.
    m_pManager->SetPlayWindows(rest);
    EXPECT_EQ(OnScreen(Window(0)).m_pPtzControlWnd, m_pPanel.get()) << "an old window keeps its panel";
    m_pPanel->SetCamera(nullptr, std::string());
    Select(Window(0));
    m_pManager->SetPlayWindowActive(&Window(0), true, Vistrel::NO_PRIVILEGE_SILENT);
    EXPECT_EQ(m_pPanel->GetCamera(), nullptr);
    // Window 1 still binds, which shows that the two calls before had no effect because window 0
    // left the set, not because the manager had stopped working.
    Select(Window(1));
    EXPECT_NE(m_pPanel->GetCamera(), nullptr);
    m_pManager->SetPlayWindowActive(&Window(1), false, Vistrel::NO_PRIVILEGE_SILENT);
    EXPECT_EQ(m_pPanel->GetCamera(), nullptr) << "an inactive window unbinds";
    m_pManager->ClearPlayWindows();
    // The same selection bound the camera a few steps earlier; after the clearing it must leave
    // the panel unbound.
    Select(Window(1));
    EXPECT_EQ(m_pPanel->GetCamera(), nullptr);
}

using PTZControlDialogTest = CPTZWorldTest;

TEST_F(PTZControlDialogTest, TheCloseButtonEndsThePanelsWorkAndOnlyHidesTheDialog)
{
    CPTZCamera& camera = PTZCamera(kCameraID, 1, true);
    CPTZControlDialog dialog(nullptr);
    EXPECT_EQ(dialog.GetTitle(), "PTZ");
    EXPECT_EQ(dialog.size(), QSize(215, 390));
    EXPECT_EQ(static_cast<int>(dialog.windowFlags()), 2059);
    ASSERT_NE(dialog.m_pPtzControlWnd, nullptr);
    EXPECT_TRUE(dialog.isAncestorOf(dialog.m_pPtzControlWnd));

    // The second round shows that a closed dialog can be opened again with the same panel. The
    // camera and the enabling must be set anew, since closing drops the binding.
    for (int opening = 0; opening < 2; ++opening)
    {
        SCOPED_TRACE(opening);
        CPTZControlWnd* panel = dialog.m_pPtzControlWnd;
        panel->SetCamera(&camera, std::string());
        panel->SetEnableControl(true);
        dialog.show();
        ASSERT_TRUE(WaitFor([&] { return dialog.isVisible(); }));
        EXPECT_TRUE(CPTZMgr::Instance()->Contains(panel));
        panel->Set3DPosition(true);
        // The spy is made after 3D positioning was switched on, so the one signal it counts comes
        // from closing and carries false.
        QSignalSpy positions(panel, &CPTZControlWnd::SignalOpen3DPos);
        // QDialog emits rejected when it is dismissed through reject(), so an empty spy shows that
        // the button takes another way.
        QSignalSpy rejected(&dialog, &QDialog::rejected);
        ASSERT_TRUE(dialog.GetCloseBtn()->isVisible());
        dialog.GetCloseBtn()->click();
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(rejected.size(), 0) << "hidden, not rejected";
        EXPECT_EQ(panel->GetCamera(), nullptr);
        EXPECT_FALSE(panel->Is3DPosition());
        ASSERT_EQ(positions.size(), 1);
        EXPECT_FALSE(positions[0][0].toBool());
        EXPECT_FALSE(CPTZMgr::Instance()->Contains(panel));
        EXPECT_EQ(dialog.m_pPtzControlWnd, panel) << "the dialog keeps its panel for the next opening";
    }
}
} // namespace
} // namespace tessel::test
