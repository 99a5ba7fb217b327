// The vehicle search module opened from its tile by a new administrator, over the demo site's lobby recorder and
// office camera: the entrance camera ticked, a search shows the device's vehicles as tiles, and a clicked tile shows
// the whole picture with the vehicle marked in red.

#include "tests/support/RealClient.h"
#include "tests/support/ScreenGrab.h"
#include "tests/support/ScreenPixels.h"

#include <QtCore/QFile>
#include <QtCore/QRegularExpression>
#include <QtGui/QColor>
#include <QtGui/QImage>

#include <gtest/gtest.h>

#include <filesystem>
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

const QColor kTileName(114, 147, 164);
const QColor kVehicleMark(255, 255, 0);
const QColor kDetailMark(255, 0, 0);

class VehicleSearchClientScreenshotTest : public tessel::test::real::CRealClientTest
{
protected:
    void SetUp() override
    {
        namespace fs = std::filesystem;
        MakeFolder("/tmp/tessel_vehicle_XXXXXX", {}, false);
        // The shipped site without the terminals whose calls and door requests hold the window.
        const fs::path bin = fs::read_symlink("/proc/self/exe").parent_path() / ".." / "bin";
        fs::copy(bin / "Plugin.xml", m_folder / "Plugin.xml");
        QFile shipped(QString::fromStdString((bin / "SimSite.xml").string()));
        ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
        QString site = QString::fromUtf8(shipped.readAll());
        const int body = site.indexOf(QStringLiteral("<SimSite>"), site.indexOf(QStringLiteral("-->")));
        QString kept = QStringLiteral("<SimSite>\n");
        const QRegularExpression device(QStringLiteral("<Device Kind=\"[^\"]*\" Name=\"([^\"]*)\".*?</Device>"),
                                        QRegularExpression::DotMatchesEverythingOption);
        for (auto match = device.globalMatch(site, body); match.hasNext();)
        {
            const QRegularExpressionMatch found = match.next();
            if (found.captured(1) == QLatin1String("Lobby NVR") || found.captured(1) == QLatin1String("Office Camera"))
            {
                kept += found.captured(0) + QStringLiteral("\n");
            }
        }
        QFile file(QString::fromStdString((m_folder / "SimSite.xml").string()));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write((kept + QStringLiteral("</SimSite>\n")).toUtf8());
    }
};

TEST_F(VehicleSearchClientScreenshotTest, TheVehicleTileSearchesTheEntranceAndShowsAMarkedVehicle)
{
    StartClient();
    const std::optional<QRect> window = RegisterAdministrator("admin", "Demo.Admin-2031x");
    ASSERT_TRUE(window.has_value());
    const QPoint origin = window->topLeft();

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
                          { return CountPixels(image, grid, NearColour(kVehicleMark, 40)) > 2000; },
                          std::chrono::seconds(60));
    ASSERT_FALSE(shot.isNull());
    Shoot("vehicle-client-2-tiles");

    // A tile's whole picture in the detail frame, the vehicle framed in red.
    ClickAt(origin + QPoint(290, 179));
    Xdotool({"mousemove", "5", "5"});
    const QRect detail = QRect(612, 90, 250, 250).translated(origin);
    shot = GrabScreenWhen([&](const QImage& image)
                          { return CountPixels(image, detail, NearColour(kDetailMark, 60)) > 100; });
    ASSERT_FALSE(shot.isNull());
    Shoot("vehicle-client-3-detail");
}
} // namespace
