// An instant playback display window in a small host on an X server, made with a playback menu, plays a camera of
// the simulated recorder from a moment asked for. From its right-click menu the operator opens the digital zoom,
// drags a rectangle over the left half of the picture (the band is drawn while the button is held) and, on
// release, only that part shows; the menu then offers to close the zoom. With TESSEL_SCREENSHOT_PREFIX set, the
// screens are also saved as <prefix>N.png for a person to look at.

#include "tests/playwindow/controller/Playback/PlaybackWorld.h"
#include "tests/support/ScreenPixels.h"
#include "tests/support/Wait.h"

#include "playwindow/controller/Playback/InstantPlaybackController.h"
#include "playwindow/ui/InstantPlaybackDisplayWnd.h"
#include "playwindow/ui/PlaybackMenuManager.h"

#include <OxelGUIToolkit/Sim.h>

#include <QtCore/QTimer>
#include <QtGui/QCursor>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtGui/QWindow>
#include <QtTest/QTest>
#include <QtWidgets/QAction>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>
#include <QtWidgets/QWidget>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>

namespace
{
using namespace tessel::test;
using OxelPlayWindow::CAbstractDrawDelegate;
using OxelPlayWindow::CInstantPlaybackController;
using OxelPlayWindow::CInstantPlaybackDisplayWnd;
using OxelPlayWindow::CPlaybackMenuManager;
using OxelPlayWindow::PlaybackMenuParam;
using Type = PlaybackMenuParam::PlaybackActionType;

const QColor kHost(16, 24, 32);
const QSize kPicture(640, 400);
const QColor kBlueBar(0, 0, 255);
const QColor kYellowBar(255, 255, 0);
const QColor kBand(172, 168, 168);

QImage Screen(const QRect& area)
{
    return QGuiApplication::primaryScreen()
        ->grabWindow(0, area.x(), area.y(), area.width(), area.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

void SaveScreen(int number)
{
    const char* prefix = std::getenv("TESSEL_SCREENSHOT_PREFIX");
    if (prefix != nullptr && *prefix != '\0')
    {
        Screen(QGuiApplication::primaryScreen()->geometry())
            .save(QString::fromLocal8Bit(prefix) + QString::number(number) + QStringLiteral(".png"));
    }
}

class InstantPlaybackDisplayOnScreen : public CPlaybackWorldTest
{
protected:
    void SetUp() override
    {
        CPlaybackWorldTest::SetUp();
        m_pHost = std::make_unique<QWidget>();
        m_pHost->setWindowFlags(Qt::FramelessWindowHint);
        m_pHost->setAutoFillBackground(true);
        QPalette palette = m_pHost->palette();
        palette.setColor(QPalette::Window, kHost);
        m_pHost->setPalette(palette);
        m_pHost->setGeometry(80, 80, kPicture.width() + 40, kPicture.height() + 40);
        m_pMenu = new CPlaybackMenuManager(m_pHost.get());
        QList<Type> types;
        for (int type = 1; type <= 28; ++type)
        {
            types.append(static_cast<Type>(type));
        }
        m_pMenu->CreateMenu(types);
        m_pWindow = new CInstantPlaybackDisplayWnd(m_pMenu, m_pHost.get());
        m_pWindow->setGeometry(20, 20, kPicture.width(), kPicture.height());
        m_pHost->show();
    }
    void TearDown() override
    {
        m_pHost.reset();
        CPlaybackWorldTest::TearDown();
    }

    QRect Picture() const { return QRect(m_pWindow->mapToGlobal(QPoint(0, 0)), kPicture); }
    QWindow* Window() const { return m_pHost->windowHandle(); }
    QPoint InHost(QPoint local) const { return m_pWindow->mapTo(m_pHost.get(), local); }
    static int Pixels(const QImage& shot, const QRect& area, const QColor& colour)
    {
        return CountPixels(shot, area, NearColour(colour, 40));
    }

    // Right-clicks over the picture, as the host hands the press on; runs `look` while the menu is open and
    // painted, then clicks the entry of `choose` or closes the menu.
    bool WithMenuOpen(const std::function<void(QMenu&, const QImage&)>& look,
                      Type choose = PlaybackMenuParam::ActionNone)
    {
        bool painted = false;
        QTimer::singleShot(
            0, m_pWindow,
            [&]
            {
                QWidget* popup = nullptr;
                WaitFor(
                    [&]
                    {
                        popup = QApplication::activePopupWidget();
                        return popup != nullptr && popup->isVisible();
                    });
                auto* menu = qobject_cast<QMenu*>(popup);
                if (menu == nullptr)
                {
                    return;
                }
                // Painted once its background, as the right end of its first entry shows it,
                // fills most of it; the picture beneath has no colour that wide there.
                const QList<QAction*> entries = menu->actions();
                const int row = entries.isEmpty() ? menu->height() / 2 : menu->actionGeometry(entries[0]).center().y();
                QImage shot;
                painted = WaitFor(
                    [&]
                    {
                        shot = Screen(menu->geometry());
                        const QColor background = shot.pixelColor(shot.width() - 8, row);
                        return CountPixels(shot, shot.rect(), NearColour(background, 8)) >
                               shot.width() * shot.height() / 2;
                    });
                look(*menu, shot);
                QAction* action = m_pMenu->GetAction(choose);
                if (choose != PlaybackMenuParam::ActionNone && action != nullptr)
                {
                    QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(action).center());
                }
                else
                {
                    menu->close();
                }
            });
        QCursor::setPos(m_pWindow->mapToGlobal(QPoint(kPicture.width() / 3, kPicture.height() / 4)));
        m_pWindow->OnPopupMenu();
        return painted;
    }

    std::unique_ptr<QWidget> m_pHost;
    CPlaybackMenuManager* m_pMenu = nullptr;
    CInstantPlaybackDisplayWnd* m_pWindow = nullptr;
};

TEST_F(InstantPlaybackDisplayOnScreen, PlaysTheRecordingZoomsIntoADraggedRectangleAndOffersItsMenu)
{
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb")) << "run under xvfb-run with QT_QPA_PLATFORM=xcb";
    ASSERT_TRUE(WaitFor([&] { return Window() != nullptr && Window()->isExposed(); }));
    OxelGUIToolkitSim::AnswerAllWith(OxelGUIToolkitSim::Answer::Close);

    RekmoTest::CFakeCamera& camera = Camera(1, "Yard");
    int started = 0;
    QObject::connect(m_pWindow, &CInstantPlaybackDisplayWnd::SignalPlaybackStarted, m_pWindow, [&] { ++started; });
    const long startAt = At(14, 9, 30);
    ASSERT_TRUE(m_pWindow->StartInstantPlayback(&camera, At(14, 8), At(14, 12), startAt));
    ASSERT_TRUE(WaitFor([&] { return started == 1 && m_pWindow->IsInstantPlayback(); }));

    // The whole recorded pattern: its bars from yellow at the left to blue at the right.
    QImage whole;
    ASSERT_TRUE(WaitFor(
        [&]
        {
            whole = Screen(Picture());
            return Pixels(whole, whole.rect(), kYellowBar) > 3000 && Pixels(whole, whole.rect(), kBlueBar) > 3000;
        }))
        << "the recorded pattern did not show";
    const int wholeYellow = Pixels(whole, whole.rect(), kYellowBar);
    SaveScreen(1);

    // Chosen from the menu, the zoom opens.
    const bool idleMenu = WithMenuOpen(
        [&](QMenu&, const QImage&)
        {
            SaveScreen(2);
            EXPECT_EQ(m_pMenu->GetAction(PlaybackMenuParam::ActionDigitalZoom)->text(),
                      QStringLiteral("Open Digital Zoom"));
        },
        PlaybackMenuParam::ActionDigitalZoom);
    EXPECT_TRUE(idleMenu);
    ASSERT_TRUE(WaitFor([&] { return m_pWindow->IsDrawing(CAbstractDrawDelegate::DigitalZoom); }));

    // While the button is held the band follows the pointer over the whole picture.
    OxelGUIToolkitSim::ClearDrawnLines();
    QTest::mousePress(Window(), Qt::LeftButton, Qt::NoModifier, InHost(QPoint(10, 10)));
    QTest::mouseMove(Window(), InHost(QPoint(300, 200)));
    ASSERT_TRUE(WaitFor([&] { return OxelGUIToolkitSim::DrawnLines().size() >= 4; })) << "no band drawn";
    const OxelGUIToolkitSim::DrawnLine line = OxelGUIToolkitSim::DrawnLines().front();
    EXPECT_EQ(QColor(line.red, line.green, line.blue), kBand);
    // The grey band on the picture: its top edge across the bars, its left edge down the white bar.
    QImage band;
    const auto bandPixels = [&](const QRect& area) { return CountPixels(band, area, NearColour(kBand, 10)); };
    EXPECT_TRUE(WaitFor(
        [&]
        {
            band = Screen(Picture());
            return bandPixels(QRect(8, 7, 295, 6)) > 250 && bandPixels(QRect(7, 8, 6, 195)) > 170;
        }))
        << "no band on screen: " << bandPixels(QRect(8, 7, 295, 6)) << ", " << bandPixels(QRect(7, 8, 6, 195));
    EXPECT_GT(Pixels(band, band.rect(), kBlueBar), 3000) << "the picture is still whole while dragging";
    SaveScreen(3);

    // On release only the left part shows: the blue bar at the right is gone and the yellow one widens.
    QTest::mouseRelease(Window(), Qt::LeftButton, Qt::NoModifier, InHost(QPoint(300, 200)));
    QImage zoomed;
    ASSERT_TRUE(WaitFor(
        [&]
        {
            zoomed = Screen(Picture());
            return Pixels(zoomed, zoomed.rect(), kBlueBar) < 100 &&
                   Pixels(zoomed, zoomed.rect(), kYellowBar) > wholeYellow * 3 / 2;
        }))
        << "the zoomed part did not show: blue " << Pixels(zoomed, zoomed.rect(), kBlueBar) << ", yellow "
        << Pixels(zoomed, zoomed.rect(), kYellowBar) << " of " << wholeYellow;
    SaveScreen(4);

    // The menu now offers to close the zoom, and the playback goes on under it.
    QStringList texts;
    const bool zoomMenu = WithMenuOpen(
        [&](QMenu& menu, const QImage& shot)
        {
            SaveScreen(5);
            EXPECT_GT(shot.width(), 100);
            for (QAction* action : menu.actions())
            {
                if (action->isVisible() && !action->isSeparator())
                {
                    texts << action->text();
                }
            }
        },
        PlaybackMenuParam::ActionDigitalZoom);
    EXPECT_TRUE(zoomMenu);
    EXPECT_TRUE(texts.contains(QStringLiteral("Close Digital Zoom"))) << texts.join(", ").toStdString();
    EXPECT_TRUE(texts.contains(QStringLiteral("Pause"))) << texts.join(", ").toStdString();
    EXPECT_TRUE(WaitFor([&] { return !m_pWindow->IsDrawing(CAbstractDrawDelegate::DigitalZoom); }));
    m_pWindow->StopInstantPlayback();
}
} // namespace
