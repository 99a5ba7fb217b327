// A play window on an X server, bound to a camera of the simulated recorder with live view started: the screen
// shows the channel's test pattern with its name inside the window, and a right click opens the live-view menu.
// With TESSEL_SCREENSHOT_PREFIX set, the screen is also saved as <prefix>1.png and <prefix>2.png (ImageMagick's
// import), for a person to look at.

#include "tests/playwindow/StreamPlayWindowTest.h"

#include "tests/support/Wait.h"

#include <Medrion/SimStream.h>

#include <QtCore/QDateTime>
#include <QtCore/QProcess>
#include <QtCore/QTimer>
#include <QtGui/QContextMenuEvent>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtTest/QTest>
#include <QtWidgets/QAction>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>

#include <gtest/gtest.h>

#include <cstdlib>

namespace tessel::test
{
namespace
{
using PlayWindowOnScreen = CStreamPlayWindowTest;

// The simulated stream shows the name of the recorder's channel.
const QString kChannelName = QStringLiteral("Yard 1");

bool Near(const QColor& left, const QColor& right)
{
    return std::abs(left.red() - right.red()) <= 40 && std::abs(left.green() - right.green()) <= 40 &&
           std::abs(left.blue() - right.blue()) <= 40;
}

// The share of the pixels that the name's letters change in the pattern which the frame shows as the pattern
// does; the letters lie over the moving band, so the frame's time does not matter.
double NameMatch(const QImage& frame, const QString& name)
{
    MedrionSim::Picture named;
    named.channelName = name;
    named.time = QDateTime::currentDateTime();
    MedrionSim::Picture bare = named;
    bare.channelName.clear();
    const QImage withName = MedrionSim::RenderPicture(frame.width(), frame.height(), named);
    const QImage without = MedrionSim::RenderPicture(frame.width(), frame.height(), bare);
    int letters = 0;
    int shown = 0;
    for (int y = 0; y < frame.height() / 6; ++y)
    {
        for (int x = 0; x < frame.width() / 2; ++x)
        {
            const QColor expected = withName.pixelColor(x, y);
            if (!Near(expected, without.pixelColor(x, y)))
            {
                ++letters;
                shown += Near(expected, frame.pixelColor(x, y)) ? 1 : 0;
            }
        }
    }
    return letters > 0 ? static_cast<double>(shown) / letters : 0.0;
}

int CountNear(const QImage& image, const QColor& colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
    {
        for (int x = 0; x < image.width(); ++x)
        {
            count += Near(image.pixelColor(x, y), colour) ? 1 : 0;
        }
    }
    return count;
}

// The screen itself, as the X server shows it.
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
        QProcess::execute(QStringLiteral("import"),
                          {QStringLiteral("-window"), QStringLiteral("root"),
                           QString::fromLocal8Bit(prefix) + QString::number(number) + QStringLiteral(".png")});
    }
}

TEST_F(PlayWindowOnScreen, ACameraOfTheSimulatedWorldIsShownLiveAndItsMenuOpens)
{
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_pWindow.get()));
    const QRect picture(VideoWidget()->mapToGlobal(QPoint(0, 0)), QSize(kWidth, kHeight));

    // Nothing is shown before live view starts.
    EXPECT_LT(NameMatch(Screen(picture), kChannelName), 0.5);
    ASSERT_TRUE(m_pWindow->StartLiveView(kCameraID, Pendra::CBasePreview::STREAM_CAMERA));
    QImage shown;
    ASSERT_TRUE(WaitFor(
        [&]
        {
            shown = Screen(picture);
            return NameMatch(shown, kChannelName) > 0.9;
        }))
        << NameMatch(shown, kChannelName);
    EXPECT_LT(NameMatch(shown, QStringLiteral("Yard 2")), 0.9) << "the check tells names apart";
    for (const QColor& bar : {QColor(255, 255, 0), QColor(0, 255, 255), QColor(0, 255, 0), QColor(255, 0, 255)})
    {
        EXPECT_GT(CountNear(shown, bar), 3000) << bar.name().toStdString();
    }
    // The picture stays inside the window: the screen beyond it keeps the X server's background.
    const QImage beside = Screen(QRect(picture.right() + 20, picture.top(), 100, 100));
    EXPECT_EQ(CountNear(beside, QColor(255, 255, 0)), 0);
    ASSERT_TRUE(WaitFor([&] { return Action(CLiveViewMenuMgr::LiveActionStopPreview)->isEnabled(); }));
    SaveScreen(1);

    // A right click opens the menu, its entries following the running live view.
    QStringList texts;
    bool stopEnabled = false;
    bool menuPainted = false;
    QTimer::singleShot(0, m_pWindow.get(),
                       [&]
                       {
                           QWidget* popup = nullptr;
                           WaitFor(
                               [&]
                               {
                                   popup = QApplication::activePopupWidget();
                                   return popup != nullptr && popup->isVisible();
                               });
                           if (auto* menu = qobject_cast<QMenu*>(popup))
                           {
                               // On screen: the menu's background covers its place over the picture.
                               const QColor background = menu->palette().color(QPalette::Window);
                               menuPainted = WaitFor(
                                   [&]
                                   {
                                       const QRect area = menu->geometry();
                                       return CountNear(Screen(area), background) > area.width() * area.height() / 3;
                                   });
                               for (QAction* action : menu->actions())
                               {
                                   texts << action->text();
                               }
                               stopEnabled = Action(CLiveViewMenuMgr::LiveActionStopPreview)->isEnabled();
                               SaveScreen(2);
                               menu->close();
                           }
                       });
    const QPoint inside(kWidth / 2, kHeight / 2);
    QContextMenuEvent click(QContextMenuEvent::Mouse, inside, m_pWindow->mapToGlobal(inside));
    QApplication::sendEvent(m_pWindow.get(), &click);
    EXPECT_TRUE(texts.contains(QStringLiteral("Stop Preview"))) << texts.join(", ").toStdString();
    EXPECT_TRUE(texts.contains(QStringLiteral("Open Window PTZ Control"))) << texts.join(", ").toStdString();
    EXPECT_TRUE(stopEnabled);
    EXPECT_TRUE(menuPainted);
}
} // namespace
} // namespace tessel::test
