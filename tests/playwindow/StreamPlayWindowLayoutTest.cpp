// The play window's own frame: the picture fitted by the display scale, the floating tool bar along the bottom,
// the selection border's object names and the close button.

#include "tests/playwindow/StreamPlayWindowTest.h"

#include "logical/System/SystemConfig.h"
#include "playwindow/ui/InstantPlaybackDisplayWnd.h"
#include "playwindow/ui/OnScreenPtzController.h"
#include "playwindow/ui/StreamKeyConfigWindow.h"
#include "playwindow/ui/StreamPlayStateBar.h"
#include "playwindow/ui/StreamPlayStateBarSupportTimeSlider.h"
#include "playwindow/ui/StreamPlayToolBar.h"
#include "tests/support/ScopeGuard.h"
#include "tests/support/Wait.h"

#include <Pendra/PreviewICamera.h>
#include <Pendra/Sim.h>

#include <QtCore/QFile>
#include <QtCore/QPointer>
#include <QtGui/QCursor>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QAction>
#include <QtWidgets/QApplication>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolTip>

#include <gmock/gmock.h>

#include <cstring>
#include <string>

namespace tessel::test
{
namespace
{
using Scale = ISystemConfig::DisplayScale;

// Puts a real CSystemConfig behind the base fixture's m_system, so that a test can turn the
// client's tool bars on and off and have the window read the change when it lays itself out. The
// helpers imitate the pointer by placing the cursor and then sending the window an Enter or Leave
// event directly. Most expected numbers rest on a frame of 402 x 302 with a border one pixel wide,
// which leaves 400 x 300 from (1, 1) for the picture.
class PlayWindowLayout : public CStreamPlayWindowTest
{
protected:
    void SetUp() override
    {
        CStreamPlayWindowTest::SetUp();
        // The setting goes in after the base has set up, so a test that depends on it has to make
        // the window lay itself out again, through ShowToolBars, a resize or a new scale.
        m_system.m_pSystemConfig = &m_config;
    }

    void TearDown() override
    {
        // The base tears down while the setting can still be reached. The pointer is cleared
        // afterwards because m_config, a member of this derived class, is destroyed before the
        // members of the base.
        CStreamPlayWindowTest::TearDown();
        m_system.m_pSystemConfig = nullptr;
    }

    void ShowToolBars(bool bShow)
    {
        m_config.SetEnableToolBar(bShow);
        // The window lays its bar out again on a resize.
        const QSize size = m_pWindow->size();
        // Qt sends no resize event for an unchanged size, so the window grows by one pixel each
        // way and then shrinks back. The size that the test had set is kept.
        m_pWindow->resize(size + QSize(1, 1));
        m_pWindow->resize(size);
    }

    void StartLive()
    {
        ASSERT_TRUE(m_pWindow->StartLiveView(kCameraID, Pendra::CBasePreview::STREAM_CAMERA));
        // A failed ASSERT leaves this helper but not the test that called it. The stop action
        // becoming enabled is taken as the sign that the live view runs.
        ASSERT_TRUE(WaitFor([&] { return Action(CLiveViewMenuMgr::LiveActionStopPreview)->isEnabled(); }));
    }

    void Enter(const QPoint& windowPoint)
    {
        // The cursor is placed before the event goes out, so a handler that asks for the pointer's
        // position finds it at windowPoint.
        QCursor::setPos(m_pWindow->mapToGlobal(windowPoint));
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(m_pWindow.get(), &enter);
    }

    void Leave(const QPoint& globalPoint)
    {
        // Unlike Enter, this takes screen coordinates, because the point is meant to lie outside
        // the window.
        QCursor::setPos(globalPoint);
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(m_pWindow.get(), &leave);
    }

    // findChild follows the QObject tree, so it finds the bar even while the bar is a top-level
    // window of its own.
    QWidget* ToolBar() const { return m_pWindow->findChild<OxelPlayWindow::CStreamPlayStateBarSupportTimeSlider*>(); }
    QPushButton* CloseBtn() const { return m_pWindow->findChild<QPushButton*>(QStringLiteral("m_pCloseBtn")); }

    CSystemConfig m_config;
};

struct Fit
{
    QSize frame;
    Scale scale;
    QRect picture; // window coordinates
};

TEST_F(PlayWindowLayout, ThePictureFillsTheInnerAreaAtTheAspectOfTheDisplayScale)
{
    // The inner area is the frame less two pixels each way, and the picture is centred in it with
    // halves rounded down. For 402 x 302 at 16:9 the width decides: 400 * 9 / 16 = 225 rows, (300
    // - 225) / 2 = 37 rows above, plus the border gives y = 38. For 502 x 302 at 4:3 the height
    // decides: 300 * 4 / 3 = 400 columns, (500 - 400) / 2 + 1 gives x = 51.
    const Fit fits[] = {
        {{402, 302}, ISystemConfig::DISPLAY_SCALE_FULL_SCREEN, {1, 1, 400, 300}},
        {{402, 302}, ISystemConfig::DISPLAY_SCALE_4_3, {1, 1, 400, 300}},
        {{402, 302}, ISystemConfig::DISPLAY_SCALE_16_9, {1, 38, 400, 225}},
        // No picture size is known yet: the picture fills the area.
        {{402, 302}, ISystemConfig::DISPLAY_SCALE_ORIGINAL, {1, 1, 400, 300}},
        {{502, 302}, ISystemConfig::DISPLAY_SCALE_FULL_SCREEN, {1, 1, 500, 300}},
        {{502, 302}, ISystemConfig::DISPLAY_SCALE_4_3, {51, 1, 400, 300}},
        {{502, 302}, ISystemConfig::DISPLAY_SCALE_16_9, {1, 10, 500, 281}},
        {{302, 402}, ISystemConfig::DISPLAY_SCALE_4_3, {1, 88, 300, 225}},
    };
    // With the bar off, the visible part must equal the whole picture, which lets one rectangle
    // check both below.
    m_config.SetEnableToolBar(false);
    for (const Fit& fit : fits)
    {
        m_pWindow->resize(fit.frame);
        m_pWindow->SetScaleType(fit.scale);
        EXPECT_EQ(VideoWidget()->geometry(), fit.picture)
            << fit.frame.width() << " x " << fit.frame.height() << ", scale " << fit.scale;
        EXPECT_EQ(m_pWindow->GetPictureRect(), fit.picture);
        // The gestures work in the picture's own coordinates, and no tool bar hides any of it.
        const QRect local(QPoint(0, 0), fit.picture.size());
        EXPECT_EQ(OnScreenPtz()->m_rcPicture, local);
        EXPECT_EQ(OnScreenPtz()->m_rcVisible, local);
    }

    int w = 0;
    int h = 0;
    // An aspect with a zero side must not be divided by; the area of 400 x 300 comes back
    // unchanged.
    m_pWindow->GetShowWindowsSize(0, 3, 400, 300, w, h);
    EXPECT_EQ(QSize(w, h), QSize(400, 300)) << "no aspect";
    int pw = 0;
    int ph = 0;
    m_pWindow->SetScaleType(ISystemConfig::DISPLAY_SCALE_16_9);
    // The first pair of results belongs to the live picture and the second to the playback
    // picture. QRect serves here just as a holder for four ints, so that one comparison covers
    // them.
    m_pWindow->GetStreamSize(w, h, pw, ph);
    EXPECT_EQ(QRect(w, h, pw, ph), QRect(16, 9, 16, 9));
    m_pWindow->SetScaleType(ISystemConfig::DISPLAY_SCALE_FULL_SCREEN);
    m_pWindow->GetStreamSize(w, h, pw, ph);
    // Full screen has no aspect to keep, which is reported as -1 in both pairs.
    EXPECT_EQ(QRect(w, h, pw, ph), QRect(-1, -1, -1, -1));
}

TEST_F(PlayWindowLayout, TheOwnAspectComesFromTheRunningStream)
{
    m_config.SetEnableToolBar(false);
    m_pWindow->SetScaleType(ISystemConfig::DISPLAY_SCALE_ORIGINAL);
    EXPECT_EQ(VideoWidget()->geometry(), QRect(1, 1, 400, 300)) << "before the first picture";
    StartLive();
    int w = 0;
    int h = 0;
    int pw = 0;
    int ph = 0;
    m_pWindow->GetStreamSize(w, h, pw, ph);
    EXPECT_EQ(QRect(w, h, pw, ph), QRect(704, 576, -1, -1)) << "the live picture's size, no playback one";
    // The scale is set again once the stream's size is known, so that the fit is worked out from
    // it. The height decides: 300 * 704 / 576 = 366 columns, and (400 - 366) / 2 + 1 gives x = 18.
    m_pWindow->SetScaleType(ISystemConfig::DISPLAY_SCALE_ORIGINAL);
    EXPECT_EQ(VideoWidget()->geometry(), QRect(18, 1, 366, 300));
    EXPECT_EQ(OnScreenPtz()->m_rcPicture, QRect(0, 0, 366, 300));
}

// A window that offers the relay, and so holds an instant playback picture beside the live one.
std::unique_ptr<CStreamPlayWindow> RelayWindow(CLiveViewControllerPlugin* plugin)
{
    QList<CLiveViewMenuMgr::LiveViewActionType> actions;
    for (const int type : {3, 4, 13})
    {
        actions << static_cast<CLiveViewMenuMgr::LiveViewActionType>(type);
    }
    QList<OxelPlayWindow::PlaybackMenuParam::PlaybackActionType> playbackActions;
    auto window = std::make_unique<CStreamPlayWindow>(actions, playbackActions, plugin, nullptr);
    // The same frame size as the fixture's window, so the fitted rectangles of the other tests
    // hold here too.
    window->resize(402, 302);
    window->move(0, 0);
    window->show();
    return window;
}

TEST_F(PlayWindowLayout, TheHiddenPlaybackPictureIsFittedLikeTheLiveOne)
{
    m_config.SetEnableToolBar(false);
    // The new window is built first and the fixture's own one is destroyed by the assignment. The
    // helpers go through m_pWindow, so from here on they act on the new window.
    m_pWindow = RelayWindow(&m_plugin);
    auto* playback = m_pWindow->findChild<OxelPlayWindow::CInstantPlaybackDisplayWnd*>();
    ASSERT_NE(playback, nullptr);
    m_pWindow->SetScaleType(ISystemConfig::DISPLAY_SCALE_16_9);
    EXPECT_EQ(playback->geometry(), QRect(1, 38, 400, 225));
    // The resize alone must refit the hidden picture; the scale is not set a second time.
    m_pWindow->resize(502, 302);
    EXPECT_EQ(playback->geometry(), QRect(1, 10, 500, 281));
    // The playback temperature read-outs scale by the displayed picture's size, which only the window knows.
    int width = 0;
    int height = 0;
    playback->GetPlaybackDisplayWndSize(width, height);
    EXPECT_EQ(QSize(width, height), QSize(500, 281));
}

// A real-time temperature frame of one point region with the corners given in thousandths of the picture.
std::string OneRegionFrame(const std::vector<QPoint>& corners, float temperature)
{
    // The buffer starts out zeroed, so fields that are not written below read as zero. The offsets
    // are byte positions and are not checked against the length, so a caller must keep the corner
    // list short enough to fit.
    std::string frame(8540, '\0');
    // The type of the value decides how many bytes are written, and memcpy avoids an unaligned
    // store.
    const auto put = [&frame](int offset, auto value) { std::memcpy(&frame[offset], &value, sizeof(value)); };
    frame[71] = 1;
    put(116, 3);
    put(164, temperature);
    // The cast to int matters: a size_t of eight bytes would run on into the first corner at
    // offset 192.
    put(188, static_cast<int>(corners.size()));
    for (std::size_t i = 0; i < corners.size(); ++i)
    {
        // A corner takes eight bytes, x then y. Corner 2, for example, has its x at 208 and its y
        // at 212.
        put(192 + 8 * static_cast<int>(i), corners[i].x());
        put(196 + 8 * static_cast<int>(i), corners[i].y());
    }
    return frame;
}

TEST_F(PlayWindowLayout, TheLiveRegionsKeepTheLivePictureSizeBesideAHiddenPlaybackPicture)
{
    m_config.SetEnableToolBar(false);
    m_pWindow = RelayWindow(&m_plugin);
    StartLive();
    // The stream's own aspect: 366 x 300 at (18, 1), narrower than the playback picture, which fills the frame.
    m_pWindow->SetScaleType(ISystemConfig::DISPLAY_SCALE_ORIGINAL);
    ASSERT_EQ(VideoWidget()->geometry(), QRect(18, 1, 366, 300));

    // Switched on before the frame is delivered, so that the window is already showing temperature
    // data when the region arrives.
    m_pWindow->SetEnableShowTherData(true);
    // The right tenth of the picture: live x 329 to 366.
    ASSERT_EQ(PendraSim::DeliverThermometricData(
                  kCameraID, OneRegionFrame({{900, 0}, {1000, 0}, {1000, 1000}, {900, 1000}}, 36.6F)),
              1);
    // A click reads the region under it as a tool tip.
    const auto readsAt = [this](const QPoint& point)
    {
        return WaitFor(
            [&]
            {
                // The tool tip is shared by the whole application, so it is overwritten before
                // each click. Otherwise a reading left from an earlier click would pass for a new
                // one. The click is repeated until the delivered region has reached the window.
                QToolTip::showText(QPoint(0, 0), QStringLiteral("-"), m_pWindow.get());
                QTest::mouseClick(m_pWindow.get(), Qt::LeftButton, Qt::NoModifier, point);
                return QToolTip::text().contains(QStringLiteral("36.6"));
            });
    };
    // Column 340 of the 366 wide live picture is at about 929 thousandths, inside the region from
    // 900 to 1000. Scaled by the playback picture's width of 400, the region would start at column
    // 360 and this click would miss it.
    EXPECT_TRUE(readsAt(QPoint(18 + 340, 150))) << QToolTip::text().toStdString();

    // An empty report keeps the regions a click reads.
    m_pWindow->OnRealRects({});
    EXPECT_TRUE(readsAt(QPoint(18 + 340, 150)));
    // Keeps the reading from staying on screen into the next test.
    QToolTip::hideText();
}

TEST_F(PlayWindowLayout, TheKeyWindowKeepsTheToolBarAway)
{
    EXPECT_TRUE(m_pWindow->IsToolbarCanBeShow());
    // The bar may show when two conditions hold together: the key window is hidden and the
    // window's own tool bar flag is set. The test breaks them one at a time.
    auto* key = m_pWindow->findChild<OxelPlayWindow::CStreamKeyConfigWindow*>();
    ASSERT_NE(key, nullptr);
    key->show();
    EXPECT_FALSE(m_pWindow->IsToolbarCanBeShow());
    key->hide();
    EXPECT_TRUE(m_pWindow->IsToolbarCanBeShow());
    // The key window is hidden again by now, so the refusal that follows comes from the flag
    // alone.
    m_pWindow->SetToolbarVislbe(false);
    EXPECT_FALSE(m_pWindow->IsToolbarCanBeShow());
}

TEST_F(PlayWindowLayout, TheToolBarRunsAlongTheBottomAndCutsTheVisiblePicture)
{
    ShowToolBars(true);
    const struct
    {
        QSize frame;
        Scale scale;
        QRect bar;         // window coordinates
        int visibleHeight; // of the picture the gestures may use
    } cases[] = {
        {{402, 302}, ISystemConfig::DISPLAY_SCALE_FULL_SCREEN, {1, 275, 400, 26}, 275},
        // Half the frame less the bar still holds the picture's upper half.
        {{402, 302}, ISystemConfig::DISPLAY_SCALE_16_9, {1, 275, 400, 26}, 225},
        // A low frame keeps 20 rows free of the bar.
        {{402, 40}, ISystemConfig::DISPLAY_SCALE_FULL_SCREEN, {1, 19, 400, 20}, 19},
    };
    // The bar is 26 rows high and ends on the frame's last inner row: with 302 rows that is row
    // 300, so it starts at 300 - 26 + 1 = 275. The 16:9 picture covers rows 38 to 262, ends above
    // the bar and keeps its 225 rows. In a frame of 40 rows the bar shrinks to 40 - 20 = 20 rows
    // and starts at 19.
    for (const auto& test : cases)
    {
        m_pWindow->resize(test.frame);
        m_pWindow->SetScaleType(test.scale);
        // The bar is a top-level window, so its geometry is in screen coordinates and the expected
        // corner has to be mapped.
        EXPECT_EQ(ToolBar()->geometry(), QRect(m_pWindow->mapToGlobal(test.bar.topLeft()), test.bar.size()))
            << test.frame.height();
        EXPECT_EQ(OnScreenPtz()->m_rcVisible.height(), test.visibleHeight) << test.frame.height();
        EXPECT_EQ(m_pWindow->GetPictureVisiableRect().height(), test.visibleHeight);
    }

    // The overlays follow the frame.
    m_pWindow->resize(402, 302);
    m_pWindow->move(50, 60);
    // The move may take effect late. Without this wait the comparison below could succeed against
    // the old position and prove nothing about following the frame.
    ASSERT_TRUE(WaitFor([&] { return m_pWindow->mapToGlobal(QPoint(0, 0)) != QPoint(0, 0); }));
    EXPECT_TRUE(WaitFor(
        [&]
        {
            return ToolBar()->geometry() == QRect(m_pWindow->mapToGlobal(QPoint(1, 275)), QSize(400, 26)) &&
                   CloseBtn()->pos() == m_pWindow->mapToGlobal(QPoint(1, 1));
        }))
        << ToolBar()->geometry().y() << " " << m_pWindow->mapToGlobal(QPoint(1, 275)).y();
    m_pWindow->move(0, 0);

    // Without the client's tool bars the bar has no height and the whole picture stays usable.
    m_pWindow->resize(402, 302);
    m_pWindow->SetScaleType(ISystemConfig::DISPLAY_SCALE_FULL_SCREEN);
    ShowToolBars(false);
    EXPECT_EQ(m_pWindow->GetPictureVisiableRect().height(), 300);
    EXPECT_EQ(OnScreenPtz()->m_rcVisible.height(), 300);
}

TEST_F(PlayWindowLayout, TheBarTakesTheHeightOfItsPlayStateAndTheClientSetting)
{
    auto* bar = m_pWindow->findChild<OxelPlayWindow::CStreamPlayStateBarSupportTimeSlider*>();
    // The heights add up from two parts, 26 rows of buttons and 24 rows of time slider. Playback
    // with tool bars has both, 50; switching the tool bars off removes the 26 in either state.
    const struct
    {
        CStreamPlayToolBar::State state;
        bool toolBars;
        int height;
    } cases[] = {
        {CStreamPlayToolBar::StateLiveView, true, 26},
        {CStreamPlayToolBar::StatePlayback, true, 50},
        {CStreamPlayToolBar::StateLiveView, false, 0},
        // In playback the time slider stays.
        {CStreamPlayToolBar::StatePlayback, false, 24},
    };
    for (const auto& test : cases)
    {
        // The state is set before ShowToolBars, whose resizes make the window lay the bar out for
        // the new state and setting together.
        bar->SetPlayState(test.state, false);
        ShowToolBars(test.toolBars);
        EXPECT_EQ(bar->height(), test.height) << test.state << " " << test.toolBars;
        EXPECT_EQ(bar->width(), 400);
        // The bar's bottom row stays on the frame's last inner row.
        EXPECT_EQ(bar->geometry().bottom(), m_pWindow->mapToGlobal(QPoint(0, 300)).y()) << test.state;
    }
}

TEST_F(PlayWindowLayout, AnEditedToolBarLayoutIsLaidOutInTheLiveState)
{
    auto* bar = m_pWindow->findChild<OxelPlayWindow::CStreamPlayStateBarSupportTimeSlider*>();
    const auto shown = [bar]
    {
        int count = 0;
        for (const QAbstractButton* button : bar->findChildren<QAbstractButton*>())
        {
            // isVisibleTo tells whether a button would show if the bar did, so the count does not
            // depend on the bar being on screen.
            count += button->isVisibleTo(bar) ? 1 : 0;
        }
        return count;
    };
    StartLive();
    const int before = shown();
    ToolbarStruct edited = ToolbarStruct::Default();
    edited.bVisible[ToolbarStruct::BUTTON_STOP_PREVIEW] = true;
    // The bar is put into the playback state on purpose. It shows that the handler takes the state
    // from the window, which is still live, and not from what the bar last had.
    bar->SetPlayState(CStreamPlayToolBar::StatePlayback, false);
    emit m_pWindow->m_pLiveViewController->SignalCustomPlayWindowToolBarChanged(edited);
    EXPECT_EQ(bar->GetPlayState(), CStreamPlayToolBar::StateLiveView) << "the live window is current";
    EXPECT_EQ(shown(), before + 1) << "the stop button joins";
}

TEST_F(PlayWindowLayout, OutOfTheMultiViewTheBarsAndTheButtonStayHidden)
{
    ShowToolBars(true);
    StartLive();
    // The pointer stays over the picture from here on, so what hides the bar and the button below
    // is the change of view.
    Enter(QPoint(200, 150));
    ASSERT_TRUE(ToolBar()->isVisible());
    m_pWindow->setMainViewMultiShow(false);
    EXPECT_FALSE(ToolBar()->isVisible());
    EXPECT_FALSE(CloseBtn()->isVisible());
    m_pWindow->SetAlarmState(Alarm::AlarmMotionDetection, true, QStringLiteral("Motion Detection"));
    EXPECT_FALSE(StateBar()->isVisible()) << "the state bar may not show";
    m_pWindow->setMainViewMultiShow(true);
    // No second alarm is raised: the state set while the bar could not show was kept, and it
    // appears as soon as the multi-view is back.
    EXPECT_TRUE(StateBar()->isVisible());
    m_pWindow->hide();
    EXPECT_FALSE(StateBar()->isVisible()) << "hidden with the window";
}

TEST_F(PlayWindowLayout, AWindowEndsWhileThePreviewDrawsIntoIt)
{
    StartLive();
    // The preview gets the bare window pointer as the draw function's user data, so the
    // registration must not outlast the window.
    ASSERT_TRUE(m_pWindow->m_pLiveViewController->RegisterDrawFun(&Draw3DPosAndEZoomRect, m_pWindow.get()));
    m_pWindow->repaint();
    // Gives the preview time to call the draw function at least while the window is alive.
    QTest::qWait(100);
    // The draw function and the callbacks go before the objects they use; the sanitizers watch the rest.
    m_pWindow.reset();
    // A callback that is still registered would have time to run now and touch the destroyed
    // window. There is no value to compare; the test passes by getting to its end.
    QTest::qWait(100);
    SUCCEED();
}

TEST_F(PlayWindowLayout, AReplacedThermometryObjectGoesAndTheNewOneReportsToTheWindow)
{
    // QPointer turns null when its object is deleted, which makes the deletion visible without
    // touching freed memory.
    QPointer<CLiveManualThermometryData> first = m_pWindow->GetLiveManualThermPoint();
    ASSERT_FALSE(first.isNull());
    auto* second = new CLiveManualThermometryData();
    // The window takes ownership of the new object, so the test must not delete it.
    m_pWindow->SetLiveManualThermPoint(second);
    EXPECT_TRUE(first.isNull()) << "the window's own object is not leaked";
    EXPECT_EQ(m_pWindow->GetLiveManualThermPoint(), second);
    // A report of the new object reaches the on-screen PTZ controller through the window.
    OnScreenPtz()->m_mapRulePolygon[9] = QPolygon({QPoint(1, 1)});
    emit second->SignalManualThermometryData({});
    EXPECT_TRUE(OnScreenPtz()->m_mapRulePolygon.isEmpty());
    // The window deletes the object it holds at its end; the sanitizers watch that it happens once.
}

TEST_F(PlayWindowLayout, TheBorderNameFollowsSelectionAndFocus)
{
    QSignalSpy selected(m_pWindow.get(), &CStreamPlayWindow::SignalPlayWindowSelected);
    const auto name = [this] { return m_pWindow->objectName(); };
    EXPECT_EQ(name(), QStringLiteral("m_pStreamPlayWindow_NotSelected"));

    m_pWindow->activateWindow();
    // The press is sent once the window is active, so that the name for the selected and focused
    // state can be expected exactly.
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_pWindow.get()));
    QTest::mousePress(VideoWidget(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    EXPECT_EQ(name(), QStringLiteral("m_pStreamPlayWindow_Selected"));
    EXPECT_GE(selected.count(), 1);

    // The focus events are sent by hand, so the steps do not depend on moving the real keyboard
    // focus.
    QFocusEvent out(QEvent::FocusOut);
    QApplication::sendEvent(m_pWindow.get(), &out);
    EXPECT_EQ(name(), QStringLiteral("m_pStreamPlayWindow_SelectedAndNoFocused"));
    QFocusEvent in(QEvent::FocusIn);
    QApplication::sendEvent(m_pWindow.get(), &in);
    EXPECT_EQ(name(), QStringLiteral("m_pStreamPlayWindow_Selected"));

    m_pWindow->SetPlayWindowSelected(false);
    EXPECT_EQ(name(), QStringLiteral("m_pStreamPlayWindow_NotSelected"));
    // Losing and regaining focus matters just for a selected window; a deselected one keeps its
    // name through both events.
    QApplication::sendEvent(m_pWindow.get(), &out);
    QApplication::sendEvent(m_pWindow.get(), &in);
    EXPECT_EQ(name(), QStringLiteral("m_pStreamPlayWindow_NotSelected")) << "focus alone selects nothing";

    // The name set here differs from both the plain selected and the not selected one, so a
    // fallback to either for the unknown type would be noticed.
    m_pWindow->SetBorderColor(CStreamPlayWindow::SelectedAndNoFocused);
    m_pWindow->SetBorderColor(static_cast<CStreamPlayWindow::SelectedType>(7));
    EXPECT_EQ(name(), QStringLiteral("m_pStreamPlayWindow_SelectedAndNoFocused")) << "an unknown type keeps it";

    m_pWindow->m_bEnableBorderColor = false;
    const int before = selected.count();
    // Selection is still announced with the colouring off; it is just not shown in the name, which
    // drops back from the value set above.
    m_pWindow->SetSelectWindow();
    EXPECT_EQ(selected.count(), before + 1);
    EXPECT_EQ(name(), QStringLiteral("m_pStreamPlayWindow_NotSelected")) << "border colouring off";
}

TEST_F(PlayWindowLayout, APressOnAnOverlaySelectsAndEscapeIsPassedOn)
{
    QSignalSpy selected(m_pWindow.get(), &CStreamPlayWindow::SignalPlayWindowSelected);
    QSignalSpy escape(m_pWindow.get(), &CStreamPlayWindow::SignalKeyEscPressed);
    // The state bar is a separate top-level window, yet a press on it has to count as a press on
    // the play window, and exactly once.
    QTest::mousePress(StateBar(), Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    EXPECT_EQ(selected.count(), 1) << "the state bar is one of the window's parts";
    // The window was not activated in this test, so either of the two selected names is accepted.
    EXPECT_NE(m_pWindow->objectName(), QStringLiteral("m_pStreamPlayWindow_NotSelected"));
    QTest::keyClick(VideoWidget(), Qt::Key_Escape);
    EXPECT_EQ(escape.count(), 1);
    QTest::keyClick(VideoWidget(), Qt::Key_A);
    EXPECT_EQ(escape.count(), 1);
}

TEST_F(PlayWindowLayout, TheToolBarAndTheCloseButtonShowWhileTheCursorIsOverALivePicture)
{
    ShowToolBars(true);
    // In screen coordinates and to the lower right of the window, which is 402 x 302.
    const QPoint outside(780, 580);
    Enter(QPoint(200, 150));
    EXPECT_FALSE(ToolBar()->isVisible()) << "no picture shows";
    EXPECT_FALSE(CloseBtn()->isVisible());

    StartLive();
    // The first Enter came before there was a picture, so the pointer is brought in again for the
    // window to decide anew.
    Enter(QPoint(200, 150));
    EXPECT_TRUE(ToolBar()->isVisible());
    EXPECT_EQ(ToolBar()->geometry(), QRect(m_pWindow->mapToGlobal(QPoint(1, 275)), QSize(400, 26)));
    ASSERT_TRUE(CloseBtn()->isVisible());
    EXPECT_EQ(CloseBtn()->geometry(), QRect(m_pWindow->mapToGlobal(QPoint(1, 1)), QSize(16, 16)));

    Leave(outside);
    EXPECT_FALSE(ToolBar()->isVisible());
    EXPECT_FALSE(CloseBtn()->isVisible());

    // Embedders that clear the flags keep the bar, or the button, away.
    m_pWindow->SetToolbarVislbe(false);
    // Both flags are cleared while the pointer is outside, so the next Enter is what consults
    // them.
    m_pWindow->m_bShowCloseBtn = false;
    Enter(QPoint(200, 150));
    EXPECT_FALSE(ToolBar()->isVisible());
    EXPECT_FALSE(CloseBtn()->isVisible());
    Leave(outside);

    // Without the client's tool bars only the close button comes.
    m_pWindow->SetToolbarVislbe(true);
    m_pWindow->m_bShowCloseBtn = true;
    // The flags are set again first, which leaves the client setting as the one thing that keeps
    // the bar away.
    ShowToolBars(false);
    Enter(QPoint(200, 150));
    EXPECT_FALSE(ToolBar()->isVisible());
    EXPECT_TRUE(CloseBtn()->isVisible());
    Leave(outside);
}

TEST_F(PlayWindowLayout, InTheEmapTheBarAndTheCloseButtonShowInsideTheFrameAsChildren)
{
    // An e-map holds the window somewhere inside its own view, away from the screen's top left.
    QWidget host;
    host.resize(kWidth + 200, kHeight + 200);
    host.move(0, 0);
    m_pWindow->setParent(&host);
    // A QWidget deletes its children, but m_pWindow also owns the window, so it has to leave the
    // host before the host ends. Locals are destroyed in reverse order, so this object, declared
    // after host, acts first, also when an ASSERT leaves the test early.
    struct GiveBack
    {
        CStreamPlayWindow* window;
        ~GiveBack() { window->setParent(nullptr); }
    } giveBack{m_pWindow.get()};
    m_pWindow->move(70, 50);
    host.show();
    // setParent hides a widget, so the window is shown again explicitly.
    m_pWindow->show();
    m_pWindow->SetEmapMode();
    ShowToolBars(true);
    StartLive();

    Enter(QPoint(200, 150));
    EXPECT_FALSE(ToolBar()->isWindow());
    EXPECT_TRUE(ToolBar()->isVisible());
    // As a child the bar is placed relative to the window, so the row 275 appears without
    // mapToGlobal, unlike in the floating case.
    EXPECT_EQ(ToolBar()->geometry(), QRect(QPoint(1, 275), QSize(400, 26))) << "in the frame's own coordinates";
    EXPECT_FALSE(CloseBtn()->isWindow());
    EXPECT_TRUE(CloseBtn()->isVisible());
    EXPECT_EQ(CloseBtn()->geometry(), QRect(QPoint(1, 1), QSize(16, 16)));

    // Moving the window with its map keeps them where they are in the frame.
    m_pWindow->move(90, 60);
    EXPECT_EQ(ToolBar()->geometry(), QRect(QPoint(1, 275), QSize(400, 26)));
    EXPECT_EQ(CloseBtn()->geometry(), QRect(QPoint(1, 1), QSize(16, 16)));
}

TEST_F(PlayWindowLayout, TheCloseButtonStopsTheLiveViewAndSelectsTheWindow)
{
    QPushButton* close = CloseBtn();
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->size(), QSize(16, 16));
    EXPECT_EQ(close->minimumSize(), close->maximumSize()) << "a fixed size";
    EXPECT_EQ(close->styleSheet(),
              QStringLiteral("CStreamPlayWindow QPushButton#m_pCloseBtn{ "
                             "border-image:url(:/Tessel/MainView/Images/MainView/CloseView.png); }CStreamPlayWindow "
                             "QPushButton:hover#m_pCloseBtn{ "
                             "border-image:url(:/Tessel/MainView/Images/MainView/CloseViewHover.png); }"));
    EXPECT_FALSE(close->isVisible());

    StartLive();
    QSignalSpy closed(m_pWindow.get(), &CStreamPlayWindow::SignalPlayClosedByBtn);
    QSignalSpy selected(m_pWindow.get(), &CStreamPlayWindow::SignalPlayWindowSelected);
    // click() works on an enabled button whether or not it is on screen, so the pointer does not
    // have to be over the picture.
    close->click();
    EXPECT_EQ(closed.count(), 1);
    EXPECT_GE(selected.count(), 1);
    EXPECT_FALSE(Previewing());
    EXPECT_NE(m_pWindow->objectName(), QStringLiteral("m_pStreamPlayWindow_NotSelected"));
}

TEST_F(PlayWindowLayout, ThePartsCarryTheirNamesAndFloatOverTheFrame)
{
    for (const char* name : {"m_pCloseBtn", "Windows_m_pStateBar", "m_pLiveViewEventTip", "m_pLiveViewWindow"})
    {
        EXPECT_NE(m_pWindow->findChild<QWidget*>(QString::fromLatin1(name)), nullptr) << name;
    }
    // ToolBar() already returns a QWidget pointer; the cast gives the close button the same type,
    // which the braced list needs to be deduced.
    for (QWidget* overlay : {ToolBar(), static_cast<QWidget*>(CloseBtn()),
                             m_pWindow->findChild<QWidget*>(QStringLiteral("Windows_m_pStateBar"))})
    {
        EXPECT_TRUE(overlay->isWindow()) << overlay->objectName().toStdString();
        EXPECT_TRUE(overlay->windowFlags().testFlag(Qt::FramelessWindowHint));
        EXPECT_TRUE(overlay->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    }
    EXPECT_FALSE(VideoWidget()->isWindow());
    m_pWindow->SetEmapMode();
    EXPECT_FALSE(CloseBtn()->isWindow()) << "a plain child in the e-map";
}

// The skin shows each window of a division as a dark cell in a frame, idle or playing, the selected one's frame in a
// colour of its own.
TEST_F(PlayWindowLayout, TheSkinShowsEachWindowAsACellAndFramesTheSelectedOne)
{
    QFile skin(QStringLiteral(TESSEL_SKIN_SHEET));
    ASSERT_TRUE(skin.open(QIODevice::ReadOnly));
    qApp->setStyleSheet(QString::fromUtf8(skin.readAll()));
    // The style sheet applies to the whole application, so it is removed on leaving the test, even
    // through a failed ASSERT.
    const CScopeGuard restore([] { qApp->setStyleSheet(QString()); });
    m_pWindow->resize(402, 302);
    // grab() renders the window with its child widgets into a pixmap, so other windows lying over
    // it on the screen do not affect the colour read.
    const auto shown = [this](const QPoint& point) { return QColor(m_pWindow->grab().toImage().pixel(point)); };
    // Column 0 is the one pixel border, at half height; the other point lies well inside the
    // picture area.
    const QPoint edge(0, 151);
    const QPoint inside(200, 10);
    const QColor cell = shown(inside);
    EXPECT_EQ(cell, QColor(0x25, 0x28, 0x2c)) << "idle";
    const QColor unselected = shown(edge);
    EXPECT_NE(unselected, cell) << "a frame round the idle cell";
    // Rules out that the border pixel is just the plain window background showing through.
    EXPECT_NE(unselected, QColor(m_pWindow->palette().color(QPalette::Window)));

    StartLive();
    // Starting the live view must not change the frame of a window that is not selected.
    EXPECT_EQ(shown(edge), unselected) << "playing";
    m_pWindow->SetBorderColor(CStreamPlayWindow::Selected);
    const QColor selected = shown(edge);
    m_pWindow->SetBorderColor(CStreamPlayWindow::SelectedAndNoFocused);
    const QColor unfocused = shown(edge);
    // The three comparisons cover each pair, so that not selected, selected, and selected without
    // focus can be told apart on screen.
    EXPECT_NE(selected, unselected);
    EXPECT_NE(unfocused, unselected);
    EXPECT_NE(unfocused, selected);
}
} // namespace
} // namespace tessel::test
