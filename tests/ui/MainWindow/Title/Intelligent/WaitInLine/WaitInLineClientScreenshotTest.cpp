// The queue management module opened from its tile by a new administrator: the operation panel paged until the
// tile's icon shows, regions 1 and 2 of the demo Office Camera ticked, a regional search drawing one line per
// region in the legend's colours.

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
using tessel::test::real::PageButtons;
using tessel::test::real::Xdotool;

const QColor kTileIcon(214, 110, 28);
const QColor kRegionOne(103, 242, 120);
const QColor kRegionTwo(103, 168, 255);
const QColor kPlot(0x24, 0x27, 0x2e);

class WaitInLineClientScreenshotTest : public tessel::test::real::CRealClientTest
{
protected:
    void SetUp() override
    {
        namespace fs = std::filesystem;
        MakeFolder("/tmp/tessel_queue_XXXXXX", {}, false);
        // The shipped site's Yard DVR and Office Camera with its queue regions: no terminal whose calls hold the
        // window.
        const fs::path bin = fs::read_symlink("/proc/self/exe").parent_path() / ".." / "bin";
        fs::copy(bin / "Plugin.xml", m_folder / "Plugin.xml");
        QFile shipped(QString::fromStdString((bin / "SimSite.xml").string()));
        ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
        const QString site = QString::fromUtf8(shipped.readAll());
        const int body = site.indexOf(QStringLiteral("<SimSite>"), site.indexOf(QStringLiteral("-->")));
        QString kept = QStringLiteral("<SimSite>\n");
        const QRegularExpression device(QStringLiteral("<Device Kind=\"[^\"]*\" Name=\"([^\"]*)\".*?</Device>"),
                                        QRegularExpression::DotMatchesEverythingOption);
        for (auto match = device.globalMatch(site, body); match.hasNext();)
        {
            const QRegularExpressionMatch found = match.next();
            if (found.captured(1) == QLatin1String("Yard DVR") || found.captured(1) == QLatin1String("Office Camera"))
            {
                kept += found.captured(0) + QStringLiteral("\n");
            }
        }
        const QRegularExpression queue(QStringLiteral("<QueueDetection [^>]*/>"));
        for (auto match = queue.globalMatch(site, body); match.hasNext();)
        {
            kept += match.next().captured(0) + QStringLiteral("\n");
        }
        ASSERT_TRUE(kept.contains(QStringLiteral("QueueDetection")));
        QFile file(QString::fromStdString((m_folder / "SimSite.xml").string()));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write((kept + QStringLiteral("</SimSite>\n")).toUtf8());
    }

    // Pages the operation tiles until the tile with the queue icon shows, and clicks it.
    static bool OpenQueueTile(QPoint origin)
    {
        const QColor current(114, 147, 164);
        const QColor other(201, 214, 221);
        const QRect pageRow = QRect(330, 352, 364, 45).translated(origin);
        const QRect tiles = QRect(20, 140, 990, 210).translated(origin);
        const QPoint rest = origin + QPoint(10, 400);
        std::vector<QRect> buttons;
        QImage shot = GrabScreenWhen(
            [&](const QImage& image)
            {
                ClickAt(origin + QPoint(63, 49));
                Xdotool({"mousemove", QString::number(rest.x()), QString::number(rest.y())});
                buttons = PageButtons(image, pageRow, current, other);
                return !buttons.empty() && std::all_of(buttons.begin(), buttons.end(), [](const QRect& button)
                                                       { return button.size() == QSize(24, 24); });
            });
        if (shot.isNull())
        {
            return false;
        }
        for (const QRect& button : buttons)
        {
            QRect icon;
            shot = GrabScreenWhen(
                [&](const QImage& image)
                {
                    if (ColourBox(image, button, current).size() != button.size())
                    {
                        ClickAt(button.center());
                        Xdotool({"mousemove", QString::number(rest.x()), QString::number(rest.y())});
                        return false;
                    }
                    icon = ColourBox(image, tiles, kTileIcon);
                    return true;
                });
            if (!shot.isNull() && icon.width() >= 40 && icon.height() >= 40)
            {
                // The caption beside the icon opens the module.
                ClickAt(QPoint(icon.right() + 60, icon.top() + 8));
                return true;
            }
        }
        return false;
    }
};

TEST_F(WaitInLineClientScreenshotTest, TheQueueTileChartsTwoRegionsOfTheOfficeCamera)
{
    StartClient();
    const std::optional<QRect> window = RegisterAdministrator("admin", "Demo.Admin-2031x");
    ASSERT_TRUE(window.has_value());
    const QPoint origin = window->topLeft();
    ASSERT_TRUE(OpenQueueTile(origin));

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
