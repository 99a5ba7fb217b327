// The people counting module opened from its tile by a new administrator: the second page of the operation tiles,
// the demo's analytics camera ticked in the tree, a search of yesterday and today, the two drawn bar series, the
// legend and the table of 24 hours; then the entered and exited counts of both days as four series.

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
using tessel::test::real::ColourBox;
using tessel::test::real::OpenOperationTile;
using tessel::test::real::Xdotool;

const QColor kSeries[] = {QColor(0x67, 0xF2, 0x78), QColor(0x67, 0xA8, 0xFF), QColor(0x67, 0xF2, 0xFF),
                          QColor(0x67, 0xA8, 0x78)};
const QColor kText(0x30, 0x30, 0x30);

class PeopleCountingClientScreenshotTest : public tessel::test::real::CRealClientTest
{
protected:
    void SetUp() override { MakeFolder("/tmp/tessel_peoplecounting_XXXXXX"); }
};

TEST_F(PeopleCountingClientScreenshotTest, ThePeopleCountingTileDrawsTheOfficeCamerasCountsOfTwoDays)
{
    ASSERT_TRUE(StartAndRegister());
    const QPoint origin = m_window.topLeft();

    // The control panel's third page: the people counting tile is the second of its second row.
    ASSERT_TRUE(OpenOperationTile(origin, QPoint(63, 49), 3, QRect(330, 280, 310, 50)));
    QImage shot;

    // The empty bar chart of the new tab: its grid and Y ticks on the dark plot, no bars.
    const QRect chart = QRect(235, 115, 780, 380).translated(origin);
    shot = GrabScreenWhen([&](const QImage& image)
                          { return CountPixels(image, chart, NearColour(QColor(0x24, 0x27, 0x2e), 8)) > 100000; });
    ASSERT_FALSE(shot.isNull());
    Shoot("peoplecounting-client-1-page");
    EXPECT_LT(CountPixels(shot, chart, NearColour(kSeries[0], 30)), 50);

    // The office camera's group is the third row of the tree: its check box ticks its one camera.
    ClickAt(origin + QPoint(36, 209));
    ClickAt(origin + QPoint(114, 705));
    Xdotool({"mousemove", "5", "5"});
    // The legend names both days, and the table lists the hours: the page may fill them a moment after the bars.
    const QRect legend = QRect(250, 505, 760, 22).translated(origin);
    const QRect table = QRect(235, 575, 770, 145).translated(origin);
    shot = GrabScreenWhen(
        [&](const QImage& image)
        {
            return CountPixels(image, chart, NearColour(kSeries[0], 30)) > 1500 &&
                   CountPixels(image, chart, NearColour(kSeries[1], 30)) > 1500 &&
                   CountPixels(image, legend, NearColour(kText, 80)) > 300 &&
                   CountPixels(image, table, NearColour(kText, 80)) > 300;
        },
        std::chrono::seconds(60));
    Shoot("peoplecounting-client-2-bars");
    ASSERT_FALSE(shot.isNull());
    EXPECT_GT(CountPixels(shot, legend, NearColour(kText, 80)), 300);
    EXPECT_GT(CountPixels(shot, table, NearColour(kText, 80)), 300);

    // "Enter&Exit", the third statistic: entered and exited of both days, four series.
    ClickAt(origin + QPoint(114, 567));
    Xdotool({"key", "Down"});
    Xdotool({"key", "Down"});
    Xdotool({"key", "Return"});
    ClickAt(origin + QPoint(114, 705));
    Xdotool({"mousemove", "5", "5"});
    shot = GrabScreenWhen(
        [&](const QImage& image)
        {
            for (const QColor& colour : kSeries)
            {
                if (CountPixels(image, chart, NearColour(colour, 12)) < 300)
                {
                    return false;
                }
            }
            return true;
        },
        std::chrono::seconds(60));
    ASSERT_FALSE(shot.isNull());
    Shoot("peoplecounting-client-3-fourseries");
}
} // namespace
