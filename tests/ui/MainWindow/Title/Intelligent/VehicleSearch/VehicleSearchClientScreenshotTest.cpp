// The vehicle search module opened from its tile by a new administrator, over the demo site's lobby recorder and
// office camera: the entrance camera ticked, a search shows the device's vehicles as tiles, a clicked tile shows
// the whole picture with the vehicle marked in red, and a part of a plate keeps the vehicles whose plates hold it.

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
using tessel::test::real::ColourBox;
using tessel::test::real::OpenOperationTile;
using tessel::test::real::Xdotool;

// The inside of the "Searching..." wait box over the middle of the window.
const QColor kWaitBox(244, 245, 246);

class VehicleSearchClientScreenshotTest : public tessel::test::real::CRealClientTest
{
protected:
    void SetUp() override
    {
        // The shipped site without the terminals whose calls and door requests hold the window.
        MakeFolderWithDevices("/tmp/tessel_vehicle_XXXXXX", {"Lobby NVR", "Office Camera"});
    }
};

TEST_F(VehicleSearchClientScreenshotTest, TheVehicleTileSearchesTheEntranceAndShowsAMarkedVehicle)
{
    ASSERT_TRUE(StartAndRegister());
    const QPoint origin = m_window.topLeft();

    // The control panel's third page of operation tiles holds the vehicle search second in its first row.
    ASSERT_TRUE(OpenOperationTile(origin, QPoint(76, 49), 3, QRect(330, 190, 290, 50)));
    QImage shot;

    // The tab's camera tree: the recorder opened, its first camera ticked, then Search.
    const QRect grid = QRect(242, 129, 505, 545).translated(origin);
    const QRect recorder = QRect(80, 188, 100, 20).translated(origin);
    shot = GrabScreenWhen([&](const QImage& image)
                          { return CountPixels(image, recorder, NearColour(Qt::black, 60)) > 50; });
    ASSERT_FALSE(shot.isNull());
    Shoot("vehicle-client-1-page");
    ClickAt(origin + QPoint(26, 198));
    ClickAt(origin + QPoint(67, 222));
    ClickAt(origin + QPoint(119, 694));
    Xdotool({"mousemove", "5", "5"});
    shot = GrabScreenWhen([&](const QImage& image)
                          { return CountPixels(image, grid, tessel::test::IsYellowMark) > 2000; },
                          std::chrono::seconds(60));
    ASSERT_FALSE(shot.isNull());
    Shoot("vehicle-client-2-tiles");
    // The tiles paint while the search's wait box is still up: it closes at the wait's next half-second step and
    // takes the clicks until then, so a click on a tile any sooner is lost.
    shot = GrabScreenWhen([&](const QImage& image) { return CountPixels(image, grid, NearColour(kWaitBox, 4)) < 500; });
    ASSERT_FALSE(shot.isNull()) << "the search's wait box closes";

    // A tile's whole picture in the detail frame, the vehicle framed in red. A click the busy window did not take
    // yet is given again.
    const QRect detail = QRect(612, 90, 250, 250).translated(origin);
    for (int attempt = 0; attempt < 3 && (attempt == 0 || shot.isNull()); ++attempt)
    {
        ClickAt(origin + QPoint(290, 179));
        Xdotool({"mousemove", "5", "5"});
        shot = GrabScreenWhen([&](const QImage& image)
                              { return CountPixels(image, detail, tessel::test::IsRedMark) > 100; });
    }
    ASSERT_FALSE(shot.isNull());
    Shoot("vehicle-client-3-detail");

    // A part of a plate keeps the ten vehicles whose plates hold it: two rows of tiles, the three below empty.
    const QRect topRows = QRect(242, 129, 505, 200).translated(origin);
    const QRect lowerRows = QRect(242, 345, 505, 320).translated(origin);
    ClickAt(origin + QPoint(119, 476));
    Xdotool({"type", "--delay", "30", "B2001"});
    ClickAt(origin + QPoint(119, 694));
    Xdotool({"mousemove", "5", "5"});
    shot = GrabScreenWhen(
        [&](const QImage& image)
        {
            return CountPixels(image, topRows, tessel::test::IsYellowMark) > 1000 &&
                   CountPixels(image, lowerRows, tessel::test::IsYellowMark) < 20;
        },
        std::chrono::seconds(60));
    ASSERT_FALSE(shot.isNull()) << "the plate keeps two rows of tiles";
    Shoot("vehicle-client-4-plate");
}
} // namespace
