// A play window embedded in a small host window on an X server, as the alarm pop-up and the plug-ins embed
// it: the camera's test pattern live in the frame, the selection border drawn by the skin's rule for the
// window's name, the alarm mark of the state bar at the top right, and, with the cursor over the picture, the
// floating tool bar along the bottom and the close button at the top left; in the e-map, where the bars are
// children of the frame, the same inside it. With TESSEL_SCREENSHOT_PREFIX set, the screen is saved as
// <prefix>host.png and <prefix>emap.png (ImageMagick's import).

#include "tests/playwindow/StreamPlayWindowTest.h"

#include "logical/System/SystemConfig.h"
#include "playwindow/ui/StreamPlayStateBar.h"
#include "playwindow/ui/StreamPlayStateBarSupportTimeSlider.h"
#include "tests/playwindow/MenuOpensWindow.h"
#include "tests/support/ScreenGrab.h"
#include "tests/support/ScreenPixels.h"
#include "tests/support/Wait.h"

#include <QtCore/QProcess>
#include <QtGui/QCursor>
#include <QtGui/QGuiApplication>
#include <QtTest/QTest>
#include <QtWidgets/QAction>
#include <QtWidgets/QApplication>
#include <QtWidgets/QPushButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <initializer_list>
#include <memory>

namespace tessel::test
{
namespace
{
// The skin's border colour for a selected, focused window.
const QColor kSelected(255, 128, 0);
const QColor kNotSelected(70, 70, 70);

// The share of the widget's own rendering that the screen shows at its place.
double Shown(const QImage& screen, QWidget* widget)
{
    const QImage own = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRect place = OnScreen(widget);
    int same = 0;
    for (int y = 0; y < own.height(); ++y)
    {
        for (int x = 0; x < own.width(); ++x)
        {
            same += NearColour(own.pixelColor(x, y), 30)(screen.pixelColor(place.x() + x, place.y() + y)) ? 1 : 0;
        }
    }
    return own.width() * own.height() > 0 ? static_cast<double>(same) / (own.width() * own.height()) : 0.0;
}

// Waits until the screen shows each widget's own rendering at its place; the shares seen are told otherwise.
::testing::AssertionResult ShownOnScreen(std::initializer_list<QWidget*> widgets)
{
    QImage screen;
    const auto all = [&](const QImage& image)
    {
        screen = image;
        return std::all_of(widgets.begin(), widgets.end(),
                           [&](QWidget* widget) { return Shown(screen, widget) > 0.9; });
    };
    if (!GrabScreenWhen(all, kWaitLimit).isNull())
    {
        return ::testing::AssertionSuccess();
    }
    ::testing::AssertionResult failure = ::testing::AssertionFailure();
    for (QWidget* widget : widgets)
    {
        failure << widget->objectName().toStdString() << " " << Shown(screen, widget) << "; ";
    }
    return failure;
}

// The screen, for a look, when TESSEL_SCREENSHOT_PREFIX asks for it.
void SaveScreen(const QString& name)
{
    const char* prefix = std::getenv("TESSEL_SCREENSHOT_PREFIX");
    if (prefix != nullptr && *prefix != '\0')
    {
        QProcess::execute(QStringLiteral("import"),
                          {QStringLiteral("-window"), QStringLiteral("root"), QString::fromLocal8Bit(prefix) + name});
    }
}

class PlayWindowInHost : public CStreamPlayWindowTest
{
protected:
    void SetUp() override
    {
        m_config.SetEnableToolBar(true);
        m_system.m_pSystemConfig = &m_config;
        CStreamPlayWindowTest::SetUp();
        m_pHost = std::make_unique<QWidget>();
        m_pHost->setObjectName(QStringLiteral("Host"));
        // What the skin gives the three border names.
        m_pHost->setStyleSheet(QStringLiteral("QWidget#Host{ background:rgb(40,40,48); }"
                                              "CStreamPlayWindow#m_pStreamPlayWindow_NotSelected{ border:1px solid "
                                              "rgb(70,70,70); }"
                                              "CStreamPlayWindow#m_pStreamPlayWindow_Selected{ border:1px solid "
                                              "rgb(255,128,0); }"
                                              "CStreamPlayWindow#m_pStreamPlayWindow_SelectedAndNoFocused{ "
                                              "border:1px solid rgb(128,64,0); }"));
        m_pHost->setGeometry(120, 100, 560, 440);
        m_pWindow->setParent(m_pHost.get());
        m_pWindow->setGeometry(30, 30, 482, 362);
        m_pHost->show();
        m_pWindow->show();
    }

    void TearDown() override
    {
        m_pWindow.reset();
        m_pHost.reset();
        m_system.m_pSystemConfig = nullptr;
        CStreamPlayWindowTest::TearDown();
    }

    CSystemConfig m_config;
    std::unique_ptr<QWidget> m_pHost;
};

TEST_F(PlayWindowInHost, TheLivePictureTheBorderTheStateBarAndTheToolBarShowOnScreen)
{
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_pHost.get()));
    m_pWindow->setMainViewMultiShow(true);
    QCursor::setPos(20, 20);

    const QRect frame = OnScreen(m_pWindow.get());
    int border = 0;
    ASSERT_FALSE(GrabScreenWhen([&](const QImage& screen)
                                { return (border = CountPixels(screen, frame, NearColour(kNotSelected, 12))) > 1500; },
                                kWaitLimit)
                     .isNull())
        << "the not-selected border: " << border << " pixels at " << frame.x() << "," << frame.y();

    ASSERT_TRUE(m_pWindow->StartLiveView(kCameraID, Pendra::CBasePreview::STREAM_CAMERA));
    ASSERT_TRUE(WaitFor([&] { return Action(CLiveViewMenuMgr::LiveActionStopPreview)->isEnabled(); }));
    const QRect picture = OnScreen(VideoWidget());
    EXPECT_EQ(picture.size(), QSize(480, 360));
    // The pattern's colour bands fill the picture.
    ASSERT_FALSE(GrabScreenWhen([&](const QImage& screen)
                                { return CountPixels(screen, picture, NearColour(QColor(255, 255, 0), 40)) > 3000; },
                                kWaitLimit)
                     .isNull());

    m_pHost->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_pHost.get()));
    QTest::mouseClick(VideoWidget(), Qt::LeftButton, Qt::NoModifier, QPoint(240, 180));
    EXPECT_EQ(m_pWindow->objectName(), QStringLiteral("m_pStreamPlayWindow_Selected"));
    const QRect top(frame.left(), frame.top(), frame.width(), 1);
    EXPECT_FALSE(GrabScreenWhen([&](const QImage& screen)
                                { return CountPixels(screen, top, NearColour(kSelected, 12)) > 400; },
                                kWaitLimit)
                     .isNull())
        << "the selected border along the top";

    m_pWindow->SetAlarmState(Alarm::AlarmMotionDetection, true, QStringLiteral("Motion Detection"));
    auto* stateBar = m_pWindow->findChild<CStreamPlayStateBar*>(QStringLiteral("Windows_m_pStateBar"));
    ASSERT_NE(stateBar, nullptr);
    ASSERT_TRUE(WaitFor([&] { return stateBar->isVisible(); }));
    const QRect bar = OnScreen(stateBar);
    EXPECT_TRUE(frame.contains(bar)) << "over the frame";
    EXPECT_GT(bar.left(), frame.center().x()) << "at the right";
    EXPECT_LT(bar.top() - frame.top(), 10) << "at the top";

    // The cursor over the picture brings the tool bar and the close button.
    QCursor::setPos(picture.center());
    auto* toolBar = m_pWindow->findChild<OxelPlayWindow::CStreamPlayStateBarSupportTimeSlider*>();
    auto* close = m_pWindow->findChild<QPushButton*>(QStringLiteral("m_pCloseBtn"));
    ASSERT_TRUE(WaitFor([&] { return toolBar->isVisible() && close->isVisible(); }));
    EXPECT_EQ(OnScreen(toolBar), QRect(frame.left() + 1, frame.top() + 362 - 27, 480, 26));
    EXPECT_EQ(OnScreen(close), QRect(frame.left() + 1, frame.top() + 1, 16, 16));
    EXPECT_TRUE(ShownOnScreen({toolBar, close, stateBar}));
    SaveScreen(QStringLiteral("host.png"));

    // Leaving the window takes them away again.
    QCursor::setPos(20, 20);
    EXPECT_TRUE(WaitFor([&] { return !toolBar->isVisible() && !close->isVisible(); }));
}

// The menu holds the pointer, so the window sees no leave while it is open. When the menu closes with the
// pointer still over the picture, the bars stay; when a window that a menu action opened lies under the pointer,
// they go as a leave takes them, and do not cover that window.
TEST_F(PlayWindowInHost, AfterTheMenuTheBarsGoWhenAWindowItOpenedLiesUnderThePointer)
{
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_pHost.get()));
    m_pWindow->setMainViewMultiShow(true);
    ASSERT_TRUE(m_pWindow->StartLiveView(kCameraID, Pendra::CBasePreview::STREAM_CAMERA));
    ASSERT_TRUE(WaitFor([&] { return Action(CLiveViewMenuMgr::LiveActionStopPreview)->isEnabled(); }));
    auto* toolBar = m_pWindow->findChild<OxelPlayWindow::CStreamPlayStateBarSupportTimeSlider*>();
    auto* close = m_pWindow->findChild<QPushButton*>(QStringLiteral("m_pCloseBtn"));
    ASSERT_NE(toolBar, nullptr);
    ASSERT_NE(close, nullptr);
    const QRect picture = OnScreen(VideoWidget());

    for (const bool opensWindow : {false, true})
    {
        SCOPED_TRACE(opensWindow ? "an action opens a window" : "the menu just closes");
        QCursor::setPos(20, 20);
        ASSERT_TRUE(WaitFor([&] { return !toolBar->isVisible() && !close->isVisible(); }));
        QCursor::setPos(picture.center());
        ASSERT_TRUE(WaitFor([&] { return toolBar->isVisible() && close->isVisible(); }));

        // As the camera state window does: a top-level window shown over the picture once the menu is gone.
        QWidget opened;
        opened.setGeometry(picture.adjusted(40, 40, -40, -40));
        const QPoint inside = m_pWindow->mapFromGlobal(picture.center());
        ASSERT_TRUE(RightClickThenOpen(m_pWindow.get(), inside, opensWindow ? &opened : nullptr));
        if (opensWindow)
        {
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&opened));
            EXPECT_TRUE(WaitFor([&] { return !toolBar->isVisible() && !close->isVisible(); }));
            SaveScreen(QStringLiteral("menu-opened.png"));
        }
        else
        {
            EXPECT_TRUE(toolBar->isVisible());
            EXPECT_TRUE(close->isVisible());
        }
    }
}

// The e-map keeps the bars as children of the frame: they show inside it, over the picture, wherever the map
// holds the window.
TEST_F(PlayWindowInHost, InTheEmapTheToolBarAndTheCloseButtonShowInsideTheFrame)
{
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    m_pWindow->SetEmapMode();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_pHost.get()));
    m_pWindow->setMainViewMultiShow(true);
    QCursor::setPos(20, 20);
    ASSERT_TRUE(m_pWindow->StartLiveView(kCameraID, Pendra::CBasePreview::STREAM_CAMERA));
    ASSERT_TRUE(WaitFor([&] { return Action(CLiveViewMenuMgr::LiveActionStopPreview)->isEnabled(); }));
    m_pWindow->SetAlarmState(Alarm::AlarmMotionDetection, true, QStringLiteral("Motion Detection"));
    auto* stateBar = m_pWindow->findChild<CStreamPlayStateBar*>(QStringLiteral("Windows_m_pStateBar"));
    // The alarm mark shows over the picture before the cursor comes.
    EXPECT_TRUE(ShownOnScreen({stateBar}));

    const QRect frame = OnScreen(m_pWindow.get());
    QCursor::setPos(OnScreen(VideoWidget()).center());
    auto* toolBar = m_pWindow->findChild<OxelPlayWindow::CStreamPlayStateBarSupportTimeSlider*>();
    auto* close = m_pWindow->findChild<QPushButton*>(QStringLiteral("m_pCloseBtn"));
    ASSERT_TRUE(WaitFor([&] { return toolBar->isVisible() && close->isVisible() && stateBar->isVisible(); }));
    EXPECT_FALSE(toolBar->isWindow());
    EXPECT_EQ(OnScreen(toolBar), QRect(frame.left() + 1, frame.top() + 362 - 27, 480, 26));
    EXPECT_EQ(OnScreen(close), QRect(frame.left() + 1, frame.top() + 1, 16, 16));
    EXPECT_TRUE(frame.contains(OnScreen(stateBar)));
    EXPECT_TRUE(ShownOnScreen({toolBar, close, stateBar}));
    SaveScreen(QStringLiteral("emap.png"));
}
} // namespace
} // namespace tessel::test
