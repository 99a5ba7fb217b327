// The target capture module opened from its tile by a new administrator: the lobby recorder's entrance and
// reception in the two play windows, the title naming both, and the demo's target captures cropped in the strip.

#include "tests/support/RealClient.h"
#include "tests/support/ScreenGrab.h"
#include "tests/support/ScreenPixels.h"
#include "tests/support/Wait.h"

#include <QtGui/QColor>
#include <QtGui/QImage>

#include <gtest/gtest.h>

#include <optional>

namespace
{
using tessel::test::CountPixels;
using tessel::test::GrabScreenWhen;
using tessel::test::NearColour;
using tessel::test::real::ClickAt;
using tessel::test::real::DoubleClickAt;
using tessel::test::real::kTileName;
using tessel::test::real::OpenShownTile;
using tessel::test::real::Xdotool;

const QColor kFigureShirt(222, 119, 40);
const QColor kPatternYellow(255, 255, 0);
const QColor kTitleText(47, 51, 56);

class TargetCaptureClientScreenshotTest : public tessel::test::real::CRealClientTest
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(MakeFolder("/tmp/tessel_targetcapture_XXXXXX"));
        // The entrance's target captures every three seconds rather than the demo's twenty: the strip fills soon
        // after the cameras play.
        SetAlarmEvery(QStringLiteral("TargetCapture"), 3);
    }
};

TEST_F(TargetCaptureClientScreenshotTest, TheTargetTilePlaysTwoCamerasAndTheDemoTargetsFillTheStrip)
{
    ASSERT_TRUE(StartAndRegister());
    const QPoint origin = m_window.topLeft();

    // The control panel's fourth operation tile, first of the second row, is the target capture module.
    const QRect tile = QRect(25, 285, 310, 60);
    ASSERT_TRUE(OpenShownTile(origin, tile));
    // The camera tab on the right lists the groups; the lobby recorder is the first, its cameras under it.
    const QRect tree = QRect(690, 140, 300, 300).translated(origin);
    // The module's window is built at its first opening: its tree has come once the tile's name has gone.
    QImage shot = GrabScreenWhen(
        [&](const QImage& image)
        {
            return CountPixels(image, tile.translated(origin), NearColour(kTileName, 10)) <= 40 &&
                   CountPixels(image, tree, NearColour(Qt::black, 60)) > 200;
        });
    ASSERT_FALSE(shot.isNull());
    Shoot("targetcapture-client-1-window");
    ClickAt(origin + QPoint(729, 234));
    DoubleClickAt(origin + QPoint(872, 258));
    const QRect left = QRect(5, 110, 320, 360).translated(origin);
    shot = GrabScreenWhen([&](const QImage& image)
                          { return CountPixels(image, left, NearColour(kPatternYellow, 30)) > 500; });
    ASSERT_FALSE(shot.isNull());
    // The title before the second camera: where the second name will stand is still empty.
    const QRect titleTail = QRect(300, 80, 360, 22).translated(origin);
    const int tailBefore = CountPixels(shot, titleTail, NearColour(kTitleText, 60));

    // The second play window becomes current, then plays the reception camera.
    const QRect right = QRect(345, 110, 320, 360).translated(origin);
    ClickAt(right.center());
    DoubleClickAt(origin + QPoint(877, 281));
    shot = GrabScreenWhen([&](const QImage& image)
                          { return CountPixels(image, right, NearColour(kPatternYellow, 30)) > 500; });
    ASSERT_FALSE(shot.isNull());
    // The title names the second camera once its window plays: it may paint a moment after the picture.
    const QImage named =
        GrabScreenWhen([&](const QImage& image)
                       { return CountPixels(image, titleTail, NearColour(kTitleText, 60)) > tailBefore + 40; });
    EXPECT_FALSE(named.isNull()) << "both names";
    Shoot("targetcapture-client-2-live");

    // The entrance reports a target capture every 3 seconds with one, then two figures: cropped figures
    // in the real-time strip.
    const QRect strip = QRect(10, 530, 680, 180).translated(origin);
    const auto figuresIn = [&](const QImage& image)
    {
        int figures = 0;
        for (int slot = 0; slot < 5; ++slot)
        {
            const QRect place(strip.left() + slot * 136, strip.top(), 136, strip.height());
            figures += CountPixels(image, place, NearColour(kFigureShirt, 25)) > 300 ? 1 : 0;
        }
        return figures;
    };
    shot = GrabScreenWhen([&](const QImage& image) { return figuresIn(image) >= 1; }, std::chrono::seconds(90));
    ASSERT_FALSE(shot.isNull());
    Shoot("targetcapture-client-3-targets");
    EXPECT_GT(CountPixels(shot, left, NearColour(kPatternYellow, 30)), 500);
}
} // namespace
