// The heat map module opened from its tile by a new administrator: the demo's analytics camera ticked in the tree,
// the heat map generated, its curve drawn on the line chart and the device's heat picture with its range.

#include "tests/support/RealClient.h"
#include "tests/support/ScopeGuard.h"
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
using tessel::test::real::OpenShownTile;
using tessel::test::real::Xdotool;

const QColor kCurve(0x67, 0xF2, 0x78);
const QColor kHot(255, 0, 0);
const QColor kCold(0, 0, 255);
const QColor kText(0x30, 0x30, 0x30);

class HeatMapClientScreenshotTest : public tessel::test::real::CRealClientTest
{
protected:
    void SetUp() override { MakeFolder("/tmp/tessel_heatmap_XXXXXX"); }
};

TEST_F(HeatMapClientScreenshotTest, TheHeatMapTileDrawsTheOfficeCamerasCurveAndPicture)
{
    ASSERT_TRUE(StartAndRegister());
    const QPoint origin = m_window.topLeft();

    // The heat map tile is the second of the panel's second operation row, after the target capture tile.
    ASSERT_TRUE(OpenShownTile(origin, QRect(330, 280, 310, 50)));

    // The empty chart of the new tab: its grid and Y ticks on the dark plot.
    const QRect chart = QRect(230, 115, 780, 600).translated(origin);
    QImage shot =
        GrabScreenWhen([&](const QImage& image)
                       { return CountPixels(image, chart, NearColour(QColor(0x24, 0x27, 0x2e), 8)) > 100000; });
    ASSERT_FALSE(shot.isNull());
    Shoot("heatmap-client-1-page");
    EXPECT_LT(CountPixels(shot, chart, NearColour(kCurve, 40)), 50);

    // The office camera's group is the third row of the tree: its check box ticks its one camera.
    ClickAt(origin + QPoint(36, 209));
    ClickAt(origin + QPoint(114, 705));
    Xdotool({"mousemove", "5", "5"});
    shot = GrabScreenWhen([&](const QImage& image) { return CountPixels(image, chart, NearColour(kCurve, 40)) > 400; },
                          std::chrono::seconds(60));
    ASSERT_FALSE(shot.isNull());
    Shoot("heatmap-client-2-curve");

    // The picture button shows the device's heat picture over the colour scale and its range.
    ClickAt(origin + QPoint(964, 96));
    Xdotool({"mousemove", "5", "5"});
    const QRect picture = QRect(240, 120, 760, 550).translated(origin);
    shot = GrabScreenWhen(
        [&](const QImage& image)
        {
            return CountPixels(image, picture, NearColour(kHot, 80)) > 5000 &&
                   CountPixels(image, picture, NearColour(kCold, 80)) > 5000;
        });
    ASSERT_FALSE(shot.isNull());
    Shoot("heatmap-client-3-picture");
    // "High(1hour(s)0second(s))" and "Low(0second(s))" are wide texts beside the scale.
    const QRect range = QRect(230, 690, 780, 28).translated(origin);
    EXPECT_GT(CountPixels(shot, range, NearColour(kText, 70)), 250);
}
} // namespace
