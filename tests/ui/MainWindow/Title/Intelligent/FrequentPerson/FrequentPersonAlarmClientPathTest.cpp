// The demo's frequent-person alarms in the face comparison module of a new administrator whose client speaks the
// language that shows the frequent-person strip: the lobby recorder's entrance camera names its frequent persons,
// their faces fill the strip, and a tile's "More" opens the details window with that person's captures.

#include "tests/support/RealClient.h"
#include "tests/support/ScreenGrab.h"
#include "tests/support/ScreenPixels.h"
#include "tests/support/Wait.h"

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
using tessel::test::real::OpenShownTile;
using tessel::test::real::WaitForWindow;
using tessel::test::real::Xdotool;

// The demo's frequent persons' faces.
const QColor kFace(236, 200, 170);

class FrequentPersonAlarmClientPathTest : public tessel::test::real::CRealClientTest
{
protected:
    void SetUp() override
    {
        // The shipped site's lobby recorder and its frequent-person alarms, every three seconds: the other
        // terminals' calls and door requests would hold the window.
        ASSERT_NO_FATAL_FAILURE(MakeFolderWithDevices("/tmp/tessel_frequentalarm_XXXXXX", {"Lobby NVR"},
                                                      {R"(<FrequentPersonAlarm Device="Lobby NVR"[^>]*/>)"}));
        ASSERT_NO_FATAL_FAILURE(EditFile(
            "SimSite.xml", [](QString& site)
            { site.replace(QRegularExpression(R"((<FrequentPersonAlarm [^>]*)Every="\d+")"), R"(\1Every="3")"); }));

        // Client language 1 from the first start.
        EditFile(std::filesystem::path("maintain") / "Setup.xml.benchmark",
                 [](QString& text)
                 {
                     const QRegularExpressionMatch language =
                         QRegularExpression(QStringLiteral("<ClientLanguage>\\s*<Value>(\\d+)</Value>")).match(text);
                     ASSERT_TRUE(language.hasMatch());
                     text.replace(language.capturedStart(1), language.capturedLength(1), QStringLiteral("1"));
                 });
    }
};

TEST_F(FrequentPersonAlarmClientPathTest, TheEntranceCamerasFrequentPersonsFillTheStripAndMoreShowsTheirCaptures)
{
    ASSERT_TRUE(StartAndRegister());
    const QPoint origin = m_window.topLeft();

    // The face comparison module: the control panel's third operation tile, after the two recorder log tiles.
    ASSERT_TRUE(OpenShownTile(origin, QRect(620, 190, 404, 50)));

    // The right pane's second tab is the frequent-person strip: five tiles, each its face at the upper left and
    // its rows under it, the first two in view.
    const auto facesIn = [&](const QImage& image)
    {
        int faces = 0;
        for (int slot = 0; slot < 2; ++slot)
        {
            const QRect face = QRect(724, 210 + slot * 282, 108, 118).translated(origin);
            faces += CountPixels(image, face, NearColour(kFace, 16)) > 1500 ? 1 : 0;
        }
        return faces;
    };
    QImage shot = GrabScreenWhen(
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
    ClickAt(origin + QPoint(953, 332));
    const std::optional<QRect> details = WaitForWindow(QStringLiteral("Details of Frequently Appeared Person Detection"));
    ASSERT_TRUE(details.has_value());
    shot = GrabScreenWhen([&](const QImage& image)
                          { return CountPixels(image, *details, NearColour(kFace, 16)) > 15000; });
    ASSERT_FALSE(shot.isNull()) << "the captures' faces show";
    Shoot("frequentalarm-client-2-details");
}
} // namespace
