// The face check-in module opened from its tile by a new administrator, over the demo site's lobby recorder and
// office camera: the office camera ticked, its "Staff" library ticked, a search shows the persons' faces with their
// three-line captions; "Export All" writes the range's package into a typed folder.

#include "tests/support/RealClient.h"
#include "tests/support/ScreenGrab.h"
#include "tests/support/ScreenPixels.h"

#include <QtCore/QFile>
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
using tessel::test::real::SearchWindows;
using tessel::test::real::WaitForWindow;
using tessel::test::real::Xdotool;

const QColor kCaption(220, 224, 230);
// The faces of the demo's persons, in their three tones.
const QColor kSkin(222, 184, 150);
const QColor kDownloadIcon(47, 127, 208);
// The inside of the "Searching..." wait box over the middle of the window.
const QColor kWaitBox(244, 245, 246);

class FaceCheckInClientScreenshotTest : public tessel::test::real::CRealClientTest
{
protected:
    void SetUp() override
    {
        // The shipped site without the terminals whose calls and door requests hold the window.
        MakeFolderWithDevices("/tmp/tessel_checkin_XXXXXX", {"Lobby NVR", "Office Camera"});
    }
};

TEST_F(FaceCheckInClientScreenshotTest, TheCheckInTileShowsTheStaffFacesWithTheirCaptions)
{
    ASSERT_TRUE(StartAndRegister());
    const QPoint origin = m_window.topLeft();

    // The control panel's third page of operation tiles holds the face check-in last in its first row.
    ASSERT_TRUE(OpenOperationTile(origin, QPoint(76, 49), 3, QRect(620, 190, 330, 50)));
    QImage shot;

    // The office camera's group opened, its camera ticked: its libraries come, "Staff" first; then Search.
    const QRect recorder = QRect(75, 178, 100, 22).translated(origin);
    shot = GrabScreenWhen([&](const QImage& image)
                          { return CountPixels(image, recorder, NearColour(Qt::black, 60)) > 50; });
    ASSERT_FALSE(shot.isNull());
    Shoot("checkin-client-1-page");
    ClickAt(origin + QPoint(23, 211));
    const QRect camera = QRect(80, 224, 100, 20).translated(origin);
    shot = GrabScreenWhen([&](const QImage& image)
                          { return CountPixels(image, camera, NearColour(Qt::black, 60)) > 30; });
    ASSERT_FALSE(shot.isNull());
    ClickAt(origin + QPoint(63, 234));
    const QRect libraries = QRect(30, 395, 120, 25).translated(origin);
    shot = GrabScreenWhen([&](const QImage& image)
                          { return CountPixels(image, libraries, NearColour(Qt::black, 60)) > 30; });
    ASSERT_FALSE(shot.isNull());
    ClickAt(origin + QPoint(23, 406));
    ClickAt(origin + QPoint(119, 696));
    Xdotool({"mousemove", "5", "5"});
    const QRect grid = QRect(239, 118, 760, 564).translated(origin);
    shot = GrabScreenWhen(
        [&](const QImage& image)
        {
            return CountPixels(image, grid, NearColour(kSkin, 30)) > 5000 &&
                   CountPixels(image, grid, NearColour(kCaption, 30)) > 300;
        },
        std::chrono::seconds(60));
    Shoot("checkin-client-2-faces");
    ASSERT_FALSE(shot.isNull());
    // The faces paint while the search's wait box is still up: it closes at the wait's next half-second step and
    // takes the clicks until then, so a click on "Export All" any sooner is lost.
    shot = GrabScreenWhen([&](const QImage& image) { return CountPixels(image, grid, NearColour(kWaitBox, 4)) < 500; });
    ASSERT_FALSE(shot.isNull()) << "the search's wait box closes";

    // "Export All": the range "1-28", its download button, a folder typed into the folder chooser, then the
    // device's package of the range in the folder as "FaceCheckInRecord" + time + ".xls".
    namespace fs = std::filesystem;
    const fs::path exports = m_folder / "exports";
    fs::create_directories(exports);
    ClickAt(origin + QPoint(959, 98));
    const QRect middle = QRect(300, 150, 450, 350).translated(origin);
    QRect icon;
    shot = GrabScreenWhen(
        [&](const QImage& image)
        {
            icon = ColourBox(image, middle, kDownloadIcon);
            return !icon.isNull() && icon.width() <= 24 && icon.height() <= 24;
        });
    Shoot("checkin-client-3-ranges");
    ASSERT_FALSE(shot.isNull()) << "the range dialog shows its download button";
    ClickAt(icon.center());
    // The folder chooser, active, takes the typed folder.
    const QString chooser = QStringLiteral("Export Face Recognition Check-in Records");
    ASSERT_TRUE(WaitForWindow(chooser).has_value()) << "the folder chooser shows";
    Xdotool({"windowactivate", "--sync", SearchWindows(chooser).value(0)});
    Xdotool({"type", "--delay", "20", QString::fromStdString(exports.string())});
    Xdotool({"key", "Return"});
    std::optional<fs::path> written;
    shot = GrabScreenWhen(
        [&](const QImage&)
        {
            for (const fs::directory_entry& entry : fs::directory_iterator(exports))
            {
                const std::string name = entry.path().filename().string();
                if (name.rfind("FaceCheckInRecord", 0) == 0 && entry.path().extension() == ".xls")
                {
                    written = entry.path();
                }
            }
            return written.has_value();
        },
        std::chrono::seconds(60));
    Shoot("checkin-client-4-downloaded");
    ASSERT_TRUE(written.has_value()) << "the package was written";
    QFile file(QString::fromStdString(written->string()));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray content = file.readAll();
    EXPECT_TRUE(content.contains(">Alex Chen<"));
    EXPECT_TRUE(content.contains(">28<"));
}
} // namespace
