// A live preview in a real window on an X server: two screenshots of the screen 1.5 s apart show the
// pattern's colours and the channel name in both and a clock that moved. Run under xvfb-run on xcb.

#include "tests/platform/Pendra/PendraWorld.h"
#include "tests/support/ScopeGuard.h"

#include <Pendra/PreviewICamera.h>
#include <Pendra/PreviewStreamCycle.h>

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>

namespace
{
using tessel::test::CScopeGuard;
using tessel::test::WaitFor;

// The rectangle is clipped to the image first, so one lying wholly outside counts 0 and no pixel
// outside is read. QRect's bottom() and right() are the last row and column inside it, hence the
// <= in the loops.
int CountPixels(const QImage& image, const QRect& rect, const std::function<bool(QColor)>& test)
{
    int count = 0;
    const QRect area = rect.intersected(image.rect());
    for (int y = area.top(); y <= area.bottom(); ++y)
    {
        for (int x = area.left(); x <= area.right(); ++x)
        {
            count += test(image.pixelColor(x, y)) ? 1 : 0;
        }
    }
    return count;
}

// The returned test keeps its own copies of the colour and the tolerance, so it can outlive the
// arguments. The limit applies to each channel and is inclusive: 255 with tolerance 30 accepts 225
// to 255.
std::function<bool(QColor)> Near(QColor expected, int tolerance = 30)
{
    return [=](QColor c)
    {
        return std::abs(c.red() - expected.red()) <= tolerance && std::abs(c.green() - expected.green()) <= tolerance &&
               std::abs(c.blue() - expected.blue()) <= tolerance;
    };
}

// Counts the pixels that differ by more than 24 in some channel. Nothing is clipped here, so the
// rectangle must lie inside both images.
int Differing(const QImage& left, const QImage& right, const QRect& rect)
{
    int count = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
    {
        for (int x = rect.left(); x <= rect.right(); ++x)
        {
            count += Near(left.pixelColor(x, y), 24)(right.pixelColor(x, y)) ? 0 : 1;
        }
    }
    return count;
}

class PreviewScreenshotTest : public tessel::test::CPendraWorldTest
{
protected:
    // A frameless 640 x 480 window at (200, 150), once the X server shows it.
    static bool ShowPlayWidget(QWidget& playWidget)
    {
        playWidget.setWindowFlags(Qt::FramelessWindowHint);
        playWidget.setGeometry(200, 150, 640, 480);
        playWidget.show();
        // show() only asks for the window; the X server maps it later. Until it is exposed, a
        // screenshot could miss it.
        return WaitFor([&] { return playWidget.windowHandle() != nullptr && playWidget.windowHandle()->isExposed(); },
                       std::chrono::seconds(20));
    }
};

TEST_F(PreviewScreenshotTest, ALivePreviewShowsThePatternTheNameAndARunningClock)
{
    ASSERT_EQ(QGuiApplication::platformName(), "xcb") << "run under xvfb-run with QT_QPA_PLATFORM=xcb";
    QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    // The positions below rest on this size: the window fits whole on the screen, and the pixel
    // (20, 20) lies outside it.
    ASSERT_EQ(screen->size(), QSize(1280, 1024));

    QWidget playWidget;
    ASSERT_TRUE(ShowPlayWidget(playWidget));
    Pendra::CPreviewICamera preview;
    preview.SetParam(AddCamera(11, "Lobby", kPTZAddress, 1));
    ASSERT_TRUE(preview.StartPreview(reinterpret_cast<void*>(playWidget.winId()), Pendra::CBasePreview::STREAM_MAIN));
    // Declared after the widget, so the stream stops before the window it draws into is destroyed.
    CScopeGuard stop([&] { preview.StopPreview(); });

    // The whole screen is grabbed, so the window's global position is also its position in the
    // screenshot.
    const QRect onScreen(playWidget.mapToGlobal(QPoint(0, 0)), playWidget.size());
    const auto grab = [&]
    {
        QImage shot;
        const bool painted = WaitFor(
            [&]
            {
                shot = screen->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
                // Over 1000 yellow pixels inside the window mean the pattern has been drawn. If
                // that does not happen within 20 s, the result is a null image.
                return !shot.isNull() && CountPixels(shot, onScreen, Near(QColor(255, 255, 0))) > 1000;
            },
            std::chrono::seconds(20));
        return painted ? shot : QImage();
    };
    const QImage first = grab();
    ASSERT_FALSE(first.isNull()) << "no pattern on the screen";
    const auto shotAt = std::chrono::steady_clock::now();
    // Timed from after the first screenshot. More than a second passes, so a clock that counts
    // whole seconds must have moved on, whenever the first picture was taken.
    ASSERT_TRUE(WaitFor([&] { return std::chrono::steady_clock::now() - shotAt >= std::chrono::milliseconds(1500); },
                        std::chrono::seconds(20)));
    const QImage second = grab();
    ASSERT_FALSE(second.isNull());
    EXPECT_TRUE(first.save(QDir::current().filePath("PreviewFirst.png")));
    EXPECT_TRUE(second.save(QDir::current().filePath("PreviewSecond.png")));

    // Outside the window: the bare screen.
    EXPECT_TRUE(Near(Qt::black, 8)(first.pixelColor(20, 20)));
    // The texts are a sixteenth of the height high, with half of that as margin.
    const int text = onScreen.height() / 16;
    // With a height of 480 the text is 30 high and the margin 15, so this area starts at (215,
    // 165) and is 213 x 45.
    const QRect nameArea(onScreen.left() + text / 2, onScreen.top() + text / 2, onScreen.width() / 3, text + text / 2);
    // The window's last row is 629, so this area starts at row 569 and its 45 rows end at 613,
    // above the lower edge.
    const QRect clockArea(onScreen.left() + text / 2, onScreen.bottom() - 2 * text, onScreen.width() * 3 / 4,
                          text + text / 2);
    for (const QImage* shot : {&first, &second})
    {
        SCOPED_TRACE(shot == &first ? "first" : "second");
        for (const QColor& bar : {QColor(255, 255, 0), QColor(0, 255, 255), QColor(0, 255, 0), QColor(255, 0, 255),
                                  QColor(255, 0, 0), QColor(0, 0, 255)})
        {
            EXPECT_GT(CountPixels(*shot, onScreen, Near(bar)), 2000) << bar.name().toStdString();
        }
        // White letters drawn with a black outline: on the white bar only the outline shows as black.
        EXPECT_GT(CountPixels(*shot, nameArea, Near(Qt::black, 40)), 60) << "no name";
        EXPECT_GT(CountPixels(*shot, clockArea, Near(Qt::black, 40)), 60) << "no clock";
    }
    // The clock area alone is compared, so the change has to come from there and not from
    // elsewhere in the picture.
    EXPECT_GT(Differing(first, second, clockArea), 30) << "the clock stood still";
}

TEST_F(PreviewScreenshotTest, ACycleStepShowsTheNextCamerasStreamInTheWindow)
{
    ASSERT_EQ(QGuiApplication::platformName(), "xcb") << "run under xvfb-run with QT_QPA_PLATFORM=xcb";
    QScreen* screen = QGuiApplication::primaryScreen();
    QWidget playWidget;
    ASSERT_TRUE(ShowPlayWidget(playWidget));
    Pendra::CPreviewICamera preview;
    Pendra::CPreviewStreamCycle cycle;
    // Declared after the window, the preview and the cycle, so the cycle stops while all three
    // still exist.
    CScopeGuard stop([&] { cycle.StopCycle(); });
    tessel::ICamera* lobby = AddCamera(21, "Lobby", kPTZAddress, 1);
    tessel::ICamera* gate = AddCamera(22, "Gate", kFixedAddress, 1);
    // One window and one preview for two cameras, so each step has to replace the stream in the
    // same window.
    ASSERT_TRUE(cycle.SetParams({reinterpret_cast<void*>(playWidget.winId())}, {Pendra::CBasePreview::STREAM_MAIN},
                                {&preview}, {lobby, gate}, 5));
    ASSERT_TRUE(cycle.StartCycle());
    ASSERT_TRUE(cycle.NextCycle());
    // The first step after the start brings the first camera, not the second; the gate comes with
    // the next step.
    EXPECT_EQ(preview.GetPreviewCamera(), lobby);

    const QRect onScreen(playWidget.mapToGlobal(QPoint(0, 0)), playWidget.size());
    const int text = onScreen.height() / 16;
    const QRect nameArea(onScreen.left() + text / 2, onScreen.top() + text / 2, onScreen.width() / 3, text + text / 2);
    const auto grab = [&](const std::function<bool(const QImage&)>& shown)
    {
        QImage shot;
        const bool painted = WaitFor(
            [&]
            {
                shot = screen->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
                // The caller's own condition is asked last, on a picture that already shows the
                // pattern.
                return !shot.isNull() && CountPixels(shot, onScreen, Near(QColor(255, 255, 0))) > 1000 && shown(shot);
            },
            std::chrono::seconds(20));
        return painted ? shot : QImage();
    };
    const QImage first = grab([](const QImage&) { return true; });
    ASSERT_FALSE(first.isNull()) << "the first camera is not shown";
    ASSERT_TRUE(cycle.NextCycle());
    EXPECT_EQ(preview.GetPreviewCamera(), gate);
    // The next camera's stream: another name in the corner.
    const QImage next = grab([&](const QImage& shot) { return Differing(first, shot, nameArea) > 30; });
    ASSERT_FALSE(next.isNull()) << "the window still shows the first camera";
    EXPECT_TRUE(next.save(QDir::current().filePath("PreviewCycleNext.png")));
    // An emptied corner would also differ from the first picture; the black outline shows that a
    // name is drawn there.
    EXPECT_GT(CountPixels(next, nameArea, Near(Qt::black, 40)), 60) << "no name";
}
} // namespace
