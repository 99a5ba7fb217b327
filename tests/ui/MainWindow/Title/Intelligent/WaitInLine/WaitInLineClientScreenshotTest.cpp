// The queue management module opened from its tile by a new administrator: the operation panel paged until the
// tile's icon shows, regions 1 and 2 of the demo Office Camera ticked, a regional search drawing one line per
// region in the legend's colours.

#include "tests/support/RealClient.h"
#include "tests/support/ScreenGrab.h"
#include "tests/support/ScreenPixels.h"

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
using tessel::test::real::OpenOperationTile;
using tessel::test::real::Xdotool;

const QColor kRegionOne(103, 242, 120);
const QColor kRegionTwo(103, 168, 255);
const QColor kPlot(0x24, 0x27, 0x2e);

class WaitInLineClientScreenshotTest : public tessel::test::real::CRealClientTest
{
protected:
    void SetUp() override
    {
        // The shipped site's Yard DVR and Office Camera with its queue regions: no terminal whose calls hold the
        // window.
        MakeFolderWithDevices("/tmp/tessel_queue_XXXXXX", {"Yard DVR", "Office Camera"},
                              {QStringLiteral("<QueueDetection [^>]*/>")});
    }
};

TEST_F(WaitInLineClientScreenshotTest, TheQueueTileChartsTwoRegionsOfTheOfficeCamera)
{
    ASSERT_TRUE(StartAndRegister());
    const QPoint origin = m_window.topLeft();
    // The control panel's fourth page: the queue tile opens the second row.
    ASSERT_TRUE(OpenOperationTile(origin, QPoint(63, 49), 4, QRect(30, 280, 290, 50)));

    // The empty chart of the new tab: the dark plot, no lines.
    const QRect chart = QRect(270, 110, 740, 560).translated(origin);
    QImage shot = GrabScreenWhen([&](const QImage& image)
                                 { return CountPixels(image, chart, NearColour(kPlot, 8)) > 100000; });
    ASSERT_FALSE(shot.isNull());
    Shoot("queue-client-1-page");
    EXPECT_LT(CountPixels(shot, chart, NearColour(kRegionOne, 20)), 20);

    // The Office Camera is the group's second row: open it and its camera, tick regions 1 and 2, search.
    ClickAt(origin + QPoint(17, 286));
    ClickAt(origin + QPoint(37, 309));
    const QRect regions = QRect(60, 320, 140, 60).translated(origin);
    shot = GrabScreenWhen([&](const QImage& image)
                          { return CountPixels(image, regions, NearColour(Qt::black, 80)) > 100; });
    ASSERT_FALSE(shot.isNull());
    ClickAt(origin + QPoint(78, 335));
    ClickAt(origin + QPoint(78, 358));
    ClickAt(origin + QPoint(131, 709));
    Xdotool({"mousemove", "5", "5"});
    shot = GrabScreenWhen(
        [&](const QImage& image)
        {
            return CountPixels(image, chart, NearColour(kRegionOne, 20)) > 300 &&
                   CountPixels(image, chart, NearColour(kRegionTwo, 20)) > 300;
        },
        std::chrono::seconds(60));
    ASSERT_FALSE(shot.isNull());
    Shoot("queue-client-2-regions");
    // The legend's two squares in the lines' colours.
    const QRect legend = QRect(270, 685, 740, 40).translated(origin);
    EXPECT_GT(CountPixels(shot, legend, NearColour(kRegionOne, 10)), 40);
    EXPECT_GT(CountPixels(shot, legend, NearColour(kRegionTwo, 10)), 40);
}
} // namespace
