// The road traffic module opened from its tile by a new administrator, over the demo site's traffic camera: the
// camera chosen in the tree, a search of today's vehicle detection captures filling the table, a capture of three
// pictures in the viewer with its strip of thumbnails (the first framed red), and the camera's vehicle information
// exported to the file chosen in the save dialog, the table's vehicles at the table's times.

#include "tests/support/RealClient.h"
#include "tests/support/ScreenGrab.h"
#include "tests/support/ScreenPixels.h"
#include "tests/support/Wait.h"

#include <QtCore/QFile>
#include <QtGui/QColor>
#include <QtGui/QImage>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <optional>

namespace
{
using tessel::test::CountPixels;
using tessel::test::GrabScreenWhen;
using tessel::test::NearColour;
using tessel::test::WaitFor;
using tessel::test::real::ClickAt;
using tessel::test::real::FindWindow;
using tessel::test::real::OpenOperationTile;
using tessel::test::real::SearchWindows;
using tessel::test::real::WaitForNoWindow;
using tessel::test::real::WaitForWindow;
using tessel::test::real::Xdotool;

const QColor kSelectedTile(213, 65, 65);

class RoadTrafficClientScreenshotTest : public tessel::test::real::CRealClientTest
{
protected:
    void SetUp() override
    {
        // The shipped site with its traffic camera alone: no terminal's call or door request holds the window.
        MakeFolderWithDevices("/tmp/tessel_roadtraffic_XXXXXX", {"Traffic Camera"});
    }
};

TEST_F(RoadTrafficClientScreenshotTest, TheRoadTrafficTileSearchesTheTrafficCameraShowsACaptureAndExportsItsVehicles)
{
    ASSERT_TRUE(StartAndRegister());
    const QPoint origin = m_window.topLeft();

    // The control panel's last page of operation tiles: the road traffic tile is the second of its first row.
    const bool opened = OpenOperationTile(origin, QPoint(63, 49), 4, QRect(330, 190, 290, 50));
    if (!opened)
    {
        Shoot("roadtraffic-client-0-panel");
    }
    ASSERT_TRUE(opened);

    // The traffic camera's group, opened; its camera chosen; then Search.
    const QRect tree = QRect(20, 157, 220, 45).translated(origin);
    QImage shot = GrabScreenWhen([&](const QImage& image)
                                 { return CountPixels(image, tree, NearColour(QColor(0, 0, 0), 90)) > 100; });
    ASSERT_FALSE(shot.isNull());
    Shoot("roadtraffic-client-1-page");
    ClickAt(origin + QPoint(29, 168));
    const QRect camera = QRect(80, 181, 150, 20).translated(origin);
    shot = GrabScreenWhen([&](const QImage& image)
                          { return CountPixels(image, camera, NearColour(QColor(0, 0, 0), 90)) > 50; });
    ASSERT_FALSE(shot.isNull());
    ClickAt(origin + QPoint(130, 191));
    ClickAt(origin + QPoint(129, 658));
    Xdotool({"mousemove", "5", "5"});
    // Four captures of the day: their numbers, times and plates.
    const QRect rows = QRect(261, 146, 500, 118).translated(origin);
    shot = GrabScreenWhen([&](const QImage& image)
                          { return CountPixels(image, rows, NearColour(QColor(0, 0, 0), 90)) > 1200; },
                          std::chrono::seconds(60));
    Shoot("roadtraffic-client-2-rows");
    ASSERT_FALSE(shot.isNull());

    // The second row's capture has three pictures: the viewer shows them with three tiles, the first framed red.
    ClickAt(origin + QPoint(701, 189));
    const std::optional<QRect> viewer = WaitForWindow(QStringLiteral("Picture View"));
    ASSERT_TRUE(viewer.has_value());
    const QRect strip = QRect(viewer->left(), viewer->bottom() - 140, viewer->width(), 140);
    shot = GrabScreenWhen([&](const QImage& image)
                          { return CountPixels(image, strip, NearColour(kSelectedTile, 12)) > 400; });
    Shoot("roadtraffic-client-3-viewer");
    ASSERT_FALSE(shot.isNull());
    Xdotool({"key", "Escape"});
    ASSERT_TRUE(WaitForNoWindow(QStringLiteral("Picture View")));

    // The camera's vehicle information into a file named in the save dialog.
    ClickAt(origin + QPoint(710, 100));
    ASSERT_TRUE(WaitForWindow(QStringLiteral("Export Vehicle Data")).has_value());
    const QString id = SearchWindows(QStringLiteral("Export Vehicle Data")).value(0);
    Xdotool({"windowactivate", "--sync", id});
    const QString path = QString::fromStdString((m_folder / "vehicles.csv").string());
    Xdotool({"key", "ctrl+a"});
    Xdotool({"type", "--delay", "20", path});
    Xdotool({"key", "Return"});
    QStringList lines;
    ASSERT_TRUE(WaitFor(
        [&]
        {
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly))
            {
                return false;
            }
            lines = QString::fromLocal8Bit(file.readAll()).split('\n', Qt::SkipEmptyParts);
            return lines.size() == 5;
        },
        std::chrono::seconds(60)));
    Shoot("roadtraffic-client-4-exported");
    EXPECT_TRUE(lines.first().startsWith(QStringLiteral("Index,Camera,Device No.,License Plate Number")));
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("1,Gate Lane,'002801,A12345,"))) << lines[1].toStdString();
    // The file names the vehicles of the table at the table's times, each with its country and match.
    const QStringList seen = {"A12345 07:03:00", "B67890 08:06:00", "C24680 12:09:00", "D13579 17:12:00"};
    for (int row = 1; row < lines.size(); ++row)
    {
        const QStringList cells = lines[row].trimmed().split(',');
        ASSERT_EQ(cells.size(), 10) << lines[row].toStdString();
        EXPECT_EQ(cells[3] + ' ' + cells[4].section(' ', 1), seen.value(row - 1)) << lines[row].toStdString();
        EXPECT_FALSE(cells[5].isEmpty() || cells[5] == QStringLiteral("all")) << lines[row].toStdString();
        EXPECT_FALSE(cells[9].isEmpty()) << lines[row].toStdString();
    }
}
} // namespace
