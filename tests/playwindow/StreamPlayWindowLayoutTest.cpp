// The play window's own frame: the picture fitted by the display scale, the floating tool bar along the bottom,
// the selection border's object names and the close button.

#include "tests/playwindow/StreamPlayWindowTest.h"

#include "logical/System/SystemConfig.h"
#include "playwindow/ui/OnScreenPtzController.h"
#include "playwindow/ui/StreamPlayStateBarSupportTimeSlider.h"
#include "tests/support/Wait.h"

#include <Pendra/PreviewICamera.h>

#include <QtGui/QCursor>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QAction>
#include <QtWidgets/QApplication>
#include <QtWidgets/QPushButton>

#include <gmock/gmock.h>

namespace tessel::test
{
namespace
{
using Scale = ISystemConfig::DisplayScale;

class PlayWindowLayout : public CStreamPlayWindowTest
{
protected:
    void SetUp() override
    {
        CStreamPlayWindowTest::SetUp();
        m_system.m_pSystemConfig = &m_config;
    }

    void TearDown() override
    {
        CStreamPlayWindowTest::TearDown();
        m_system.m_pSystemConfig = nullptr;
    }

    void ShowToolBars(bool bShow)
    {
        m_config.SetEnableToolBar(bShow);
        // The window lays its bar out again on a resize.
        const QSize size = m_pWindow->size();
        m_pWindow->resize(size + QSize(1, 1));
        m_pWindow->resize(size);
    }

    void StartLive()
    {
        ASSERT_TRUE(m_pWindow->StartLiveView(kCameraID, Pendra::CBasePreview::STREAM_CAMERA));
        ASSERT_TRUE(WaitFor([&] { return Action(CLiveViewMenuMgr::LiveActionStopPreview)->isEnabled(); }));
    }

    void Enter(const QPoint& windowPoint)
    {
        QCursor::setPos(m_pWindow->mapToGlobal(windowPoint));
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(m_pWindow.get(), &enter);
    }

    void Leave(const QPoint& globalPoint)
    {
        QCursor::setPos(globalPoint);
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(m_pWindow.get(), &leave);
    }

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
    m_pWindow->GetShowWindowsSize(0, 3, 400, 300, w, h);
    EXPECT_EQ(QSize(w, h), QSize(400, 300)) << "no aspect";
    int pw = 0;
    int ph = 0;
    m_pWindow->SetScaleType(ISystemConfig::DISPLAY_SCALE_16_9);
    m_pWindow->GetStreamSize(w, h, pw, ph);
    EXPECT_EQ(QRect(w, h, pw, ph), QRect(16, 9, 16, 9));
    m_pWindow->SetScaleType(ISystemConfig::DISPLAY_SCALE_FULL_SCREEN);
    m_pWindow->GetStreamSize(w, h, pw, ph);
    EXPECT_EQ(QRect(w, h, pw, ph), QRect(-1, -1, -1, -1));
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
    for (const auto& test : cases)
    {
        m_pWindow->resize(test.frame);
        m_pWindow->SetScaleType(test.scale);
        EXPECT_EQ(ToolBar()->geometry(), QRect(m_pWindow->mapToGlobal(test.bar.topLeft()), test.bar.size()))
            << test.frame.height();
        EXPECT_EQ(OnScreenPtz()->m_rcVisible.height(), test.visibleHeight) << test.frame.height();
        EXPECT_EQ(m_pWindow->GetPictureVisiableRect().height(), test.visibleHeight);
    }

    // Without the client's tool bars the bar has no height and the whole picture stays usable.
    m_pWindow->resize(402, 302);
    m_pWindow->SetScaleType(ISystemConfig::DISPLAY_SCALE_FULL_SCREEN);
    ShowToolBars(false);
    EXPECT_EQ(m_pWindow->GetPictureVisiableRect().height(), 300);
    EXPECT_EQ(OnScreenPtz()->m_rcVisible.height(), 300);
}

TEST_F(PlayWindowLayout, TheBorderNameFollowsSelectionAndFocus)
{
    QSignalSpy selected(m_pWindow.get(), &CStreamPlayWindow::SignalPlayWindowSelected);
    const auto name = [this] { return m_pWindow->objectName(); };
    EXPECT_EQ(name(), QStringLiteral("m_pStreamPlayWindow_NotSelected"));

    m_pWindow->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_pWindow.get()));
    QTest::mousePress(VideoWidget(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    EXPECT_EQ(name(), QStringLiteral("m_pStreamPlayWindow_Selected"));
    EXPECT_GE(selected.count(), 1);

    QFocusEvent out(QEvent::FocusOut);
    QApplication::sendEvent(m_pWindow.get(), &out);
    EXPECT_EQ(name(), QStringLiteral("m_pStreamPlayWindow_SelectedAndNoFocused"));
    QFocusEvent in(QEvent::FocusIn);
    QApplication::sendEvent(m_pWindow.get(), &in);
    EXPECT_EQ(name(), QStringLiteral("m_pStreamPlayWindow_Selected"));

    m_pWindow->SetPlayWindowSelected(false);
    EXPECT_EQ(name(), QStringLiteral("m_pStreamPlayWindow_NotSelected"));
    QApplication::sendEvent(m_pWindow.get(), &out);
    QApplication::sendEvent(m_pWindow.get(), &in);
    EXPECT_EQ(name(), QStringLiteral("m_pStreamPlayWindow_NotSelected")) << "focus alone selects nothing";

    m_pWindow->SetBorderColor(CStreamPlayWindow::SelectedAndNoFocused);
    m_pWindow->SetBorderColor(static_cast<CStreamPlayWindow::SelectedType>(7));
    EXPECT_EQ(name(), QStringLiteral("m_pStreamPlayWindow_SelectedAndNoFocused")) << "an unknown type keeps it";

    m_pWindow->m_bEnableBorderColor = false;
    const int before = selected.count();
    m_pWindow->SetSelectWindow();
    EXPECT_EQ(selected.count(), before + 1);
    EXPECT_EQ(name(), QStringLiteral("m_pStreamPlayWindow_NotSelected")) << "border colouring off";
}

TEST_F(PlayWindowLayout, TheToolBarAndTheCloseButtonShowWhileTheCursorIsOverALivePicture)
{
    ShowToolBars(true);
    const QPoint outside(780, 580);
    Enter(QPoint(200, 150));
    EXPECT_FALSE(ToolBar()->isVisible()) << "no picture shows";
    EXPECT_FALSE(CloseBtn()->isVisible());

    StartLive();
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
    m_pWindow->m_bShowCloseBtn = false;
    Enter(QPoint(200, 150));
    EXPECT_FALSE(ToolBar()->isVisible());
    EXPECT_FALSE(CloseBtn()->isVisible());
    Leave(outside);

    // Without the client's tool bars only the close button comes.
    m_pWindow->SetToolbarVislbe(true);
    m_pWindow->m_bShowCloseBtn = true;
    ShowToolBars(false);
    Enter(QPoint(200, 150));
    EXPECT_FALSE(ToolBar()->isVisible());
    EXPECT_TRUE(CloseBtn()->isVisible());
    Leave(outside);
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
} // namespace
} // namespace tessel::test
