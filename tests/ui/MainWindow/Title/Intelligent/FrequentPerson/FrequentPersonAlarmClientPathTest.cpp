// The demo's frequent-person alarms in the face comparison module of a new administrator whose client speaks the
// language that shows the frequent-person strip: the lobby recorder's entrance camera names its frequent persons,
// their faces fill the strip, and a tile's "More" opens the details window with that person's captures.

#include "tests/support/RealClient.h"
#include "tests/support/ScreenGrab.h"
#include "tests/support/ScreenPixels.h"
#include "tests/support/Wait.h"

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
using tessel::test::real::WaitForWindow;
using tessel::test::real::Xdotool;

const QColor kTileName(114, 147, 164);
// The demo's frequent persons' faces.
const QColor kFace(236, 200, 170);

class FrequentPersonAlarmClientPathTest : public tessel::test::real::CRealClientTest
{
protected:
    void SetUp() override
    {
        namespace fs = std::filesystem;
        MakeFolder("/tmp/tessel_frequentalarm_XXXXXX", {}, false);
        const fs::path bin = fs::read_symlink("/proc/self/exe").parent_path() / ".." / "bin";
        fs::copy(bin / "Plugin.xml", m_folder / "Plugin.xml");
        // The shipped site's lobby recorder and its frequent-person alarms, every five seconds: the other
        // terminals' calls and door requests would hold the window.
        QFile shipped(QString::fromStdString((bin / "SimSite.xml").string()));
        ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
        const QString site = QString::fromUtf8(shipped.readAll());
        const int body = site.indexOf(QStringLiteral("<SimSite>"), site.indexOf(QStringLiteral("-->")));
        const QRegularExpression lobby(QStringLiteral("<Device Kind=\"[^\"]*\" Name=\"Lobby NVR\".*?</Device>"),
                                       QRegularExpression::DotMatchesEverythingOption);
        const QRegularExpressionMatch recorder = lobby.match(site, body);
        ASSERT_TRUE(recorder.hasMatch());
        QString alarm = QRegularExpression(QStringLiteral("<FrequentPersonAlarm Device=\"Lobby NVR\"[^>]*/>"))
                            .match(site, body)
                            .captured(0);
        ASSERT_FALSE(alarm.isEmpty());
        alarm.replace(QRegularExpression(QStringLiteral("Every=\"\\d+\"")), QStringLiteral("Every=\"5\""));
        QFile file(QString::fromStdString((m_folder / "SimSite.xml").string()));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(("<SimSite>\n" + recorder.captured(0) + "\n" + alarm + "\n</SimSite>\n").toUtf8());

        // Client language 1 from the first start.
        QFile settings(QString::fromStdString((m_folder / "maintain" / "Setup.xml.benchmark").string()));
        ASSERT_TRUE(settings.open(QIODevice::ReadOnly));
        QString text = QString::fromUtf8(settings.readAll());
        settings.close();
        const QRegularExpressionMatch language =
            QRegularExpression(QStringLiteral("<ClientLanguage>\\s*<Value>(\\d+)</Value>")).match(text);
        ASSERT_TRUE(language.hasMatch());
        text.replace(language.capturedStart(1), language.capturedLength(1), QStringLiteral("1"));
        ASSERT_TRUE(settings.open(QIODevice::WriteOnly | QIODevice::Truncate));
        settings.write(text.toUtf8());
    }
};

TEST_F(FrequentPersonAlarmClientPathTest, TheEntranceCamerasFrequentPersonsFillTheStripAndMoreShowsTheirCaptures)
{
    StartClient();
    const std::optional<QRect> window = RegisterAdministrator("admin", "Demo.Admin-2031x");
    ASSERT_TRUE(window.has_value());
    const QPoint origin = window->topLeft();

    // The face comparison module: the control panel's third operation tile, after the two recorder log tiles.
    const QRect firstTile = QRect(620, 190, 404, 50).translated(origin);
    QImage shot = GrabScreenWhen(
        [&](const QImage& image)
        {
            ClickAt(origin + QPoint(63, 49));
            Xdotool({"mousemove", "5", "5"});
            return CountPixels(image, firstTile, NearColour(kTileName, 10)) > 40;
        });
    ASSERT_FALSE(shot.isNull());
    ClickAt(ColourBox(shot, firstTile, kTileName).center());

    // The right pane's second tab is the frequent-person strip: five tiles, each its face on the left.
    const auto facesIn = [&](const QImage& image)
    {
        int faces = 0;
        for (int slot = 0; slot < 4; ++slot)
        {
            const QRect face = QRect(724, 165 + slot * 120, 118, 118).translated(origin);
            faces += CountPixels(image, face, NearColour(kFace, 16)) > 1500 ? 1 : 0;
        }
        return faces;
    };
    shot = GrabScreenWhen(
        [&](const QImage& image)
        {
            ClickAt(origin + QPoint(974, 93));
            Xdotool({"mousemove", "5", "5"});
            return facesIn(image) >= 2;
        },
        std::chrono::seconds(180));
    ASSERT_FALSE(shot.isNull());
    Shoot("frequentalarm-client-1-strip");

    // "More" of the first tile: the details window with the person's captures, ten thumbnails and the scene.
    ClickAt(origin + QPoint(970, 266));
    const std::optional<QRect> details = WaitForWindow(QStringLiteral("Details of Frequently Appeared Person Detection"));
    ASSERT_TRUE(details.has_value());
    shot = GrabScreenWhen([&](const QImage& image)
                          { return CountPixels(image, *details, NearColour(kFace, 16)) > 15000; });
    ASSERT_FALSE(shot.isNull()) << "the captures' faces show";
    Shoot("frequentalarm-client-2-details");
}
} // namespace
