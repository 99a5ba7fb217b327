// The face capture module opened from its tile by a new administrator: the fourth page of the operation tiles, the
// demo's Office Camera ticked in the tree and searched for today, the eight drawn age slices with their legend, then
// the camera's hourly people as bars.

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
using tessel::test::real::OpenOperationTile;
using tessel::test::real::Xdotool;

// The age slices in their legend colours.
const QColor kAges[] = {QColor(0xBF, 0x3E, 0xFF), QColor(0xff, 0x99, 0x98), QColor(0xB2, 0x22, 0x22),
                        QColor(0xba, 0xac, 0xcd), QColor(0x9A, 0xFF, 0x9A), QColor(0xce, 0xce, 0xcd),
                        QColor(0x8B, 0x8B, 0x00), QColor(0xf5, 0xbd, 0xaa)};
const QColor kBar(0x67, 0xF2, 0x78);
const QColor kText(0x30, 0x30, 0x30);

class FaceCaptureClientScreenshotTest : public tessel::test::real::CRealClientTest
{
protected:
    void SetUp() override
    {
        // The help point's calls and the door's remote-open requests open windows of their own over the tabs.
        MakeFolderWithout("/tmp/tessel_facecapture_XXXXXX",
                          {R"(<HelpCall Every="\d+"[^>]*/>)", R"(<Alarm Type="DoorRequest"[^>]*/>)"});
    }
};

TEST_F(FaceCaptureClientScreenshotTest, TheFaceCaptureTileDrawsTheOfficeCamerasAgeSlicesAndHourlyPeople)
{
    ASSERT_TRUE(StartAndRegister());
    const QPoint origin = m_window.topLeft();

    // The control panel's fourth page: the face capture tile is the third of its first row.
    ASSERT_TRUE(OpenOperationTile(origin, QPoint(63, 49), 4, QRect(620, 195, 310, 50)));

    // The new tab: the tree's groups, an empty pie page and the table header.
    const QRect tree = QRect(6, 75, 210, 230).translated(origin);
    const QRect pie = QRect(369, 167, 345, 323).translated(origin);
    // The panel's tile names (their steel blue) leave first: the panel's own texts would fill the tree's place.
    const QRect tileRow = QRect(0, 190, 1024, 50).translated(origin);
    QImage shot = GrabScreenWhen(
        [&](const QImage& image)
        {
            return CountPixels(image, tileRow, NearColour(QColor(114, 147, 164), 12)) < 20 &&
                   CountPixels(image, tree, NearColour(kText, 80)) > 300;
        });
    ASSERT_FALSE(shot.isNull());
    Shoot("facecapture-client-1-page");
    for (const QColor& colour : kAges)
    {
        EXPECT_LT(CountPixels(shot, pie, NearColour(colour, 6)), 50);
    }

    // The Office Camera's group is the third row of the tree: its check box ticks its one camera. "Age" is the
    // data type at start.
    ClickAt(origin + QPoint(36, 210));
    ClickAt(origin + QPoint(114, 705));
    Xdotool({"mousemove", "5", "5"});
    // The legend beside the pie and the hours in the table: the page may draw them a moment after the slices.
    const QRect legend = QRect(720, 160, 230, 330).translated(origin);
    const QRect table = QRect(235, 575, 770, 145).translated(origin);
    shot = GrabScreenWhen(
        [&](const QImage& image)
        {
            for (const QColor& colour : kAges)
            {
                if (CountPixels(image, pie, NearColour(colour, 6)) < 150)
                {
                    return false;
                }
            }
            return CountPixels(image, legend, NearColour(kText, 80)) > 300 &&
                   CountPixels(image, table, NearColour(kText, 80)) > 300;
        },
        std::chrono::seconds(60));
    Shoot("facecapture-client-2-ages");
    ASSERT_FALSE(shot.isNull());
    EXPECT_GT(CountPixels(shot, legend, NearColour(kText, 80)), 300);
    EXPECT_GT(CountPixels(shot, table, NearColour(kText, 80)), 300);

    // "Number of People", the third data type: the camera's 24 hours as bars.
    ClickAt(origin + QPoint(114, 620));
    Xdotool({"key", "Down"});
    Xdotool({"key", "Down"});
    Xdotool({"key", "Return"});
    ClickAt(origin + QPoint(114, 705));
    Xdotool({"mousemove", "5", "5"});
    const QRect chart = QRect(235, 115, 780, 380).translated(origin);
    shot = GrabScreenWhen([&](const QImage& image)
                          { return CountPixels(image, chart, NearColour(kBar, 30)) > 3000; },
                          std::chrono::seconds(60));
    ASSERT_FALSE(shot.isNull());
    Shoot("facecapture-client-3-people");
}
} // namespace
