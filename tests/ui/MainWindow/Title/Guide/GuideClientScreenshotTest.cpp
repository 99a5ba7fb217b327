// The built client on a fresh folder whose plug-in list adds the tests' access-control and attendance plug-ins,
// driven with the real pointer and keyboard under a window manager: a new administrator opens the door access guide
// from the Help menu, the attendance guide, and the general guide from the access-control page.

#include "tests/support/RealClient.h"
#include "tests/support/ScreenGrab.h"
#include "tests/support/ScreenPixels.h"
#include "tests/support/Wait.h"

#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QRegularExpression>
#include <QtCore/QStringList>
#include <QtGui/QColor>
#include <QtGui/QIcon>
#include <QtGui/QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace
{
namespace fs = std::filesystem;
using tessel::test::CountPixels;
using tessel::test::GrabScreenWhen;
using tessel::test::NearColour;
using tessel::test::PictureMatch;
using tessel::test::PicturePlace;
using tessel::test::WaitFor;
using tessel::test::WaitForEvery;
using tessel::test::real::ClickAt;
using tessel::test::real::ColourBox;
using tessel::test::real::FindWindow;
using tessel::test::real::SearchWindows;
using tessel::test::real::WaitForNoWindow;
using tessel::test::real::WaitForWindow;
using tessel::test::real::kSearchEvery;
using tessel::test::real::Xdotool;

// The reached step picture's fill (StepCurrentN.png, as the icon table makes it).
const QColor kStepReached(200, 16, 46);
const QColor kSucceed(46, 170, 90);
const QColor kPluginPage(250, 240, 200);
const QSize kGuideSize(1000, 732);

bool White(QColor c)
{
    return c.red() > 250 && c.green() > 250 && c.blue() > 250;
}

// The green "+" of the device tree's add-device-type node.
bool AddNodeGreen(QColor c)
{
    return c.green() > 140 && c.red() < 120 && c.blue() < 120;
}

class GuideClientScreenshotTest : public tessel::test::real::CRealClientTest
{
protected:
    void SetUp() override
    {
        const fs::path tests = fs::read_symlink("/proc/self/exe").parent_path();
        // The demo site without its periodic alarms and calls, whose windows would cover the guides.
        ASSERT_NO_FATAL_FAILURE(MakeFolderWithout(
            "/tmp/tessel_guides_XXXXXX", {R"(<Alarm [^>]*/>)", R"(<HelpCall [^>]*/>)"},
            {tests / "plugins" / "AccessControllerPlugin.so", tests / "plugins" / "AttendancePlugin.so"}));
        std::ofstream(m_folder / "Plugin.xml")
            << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<PluginList>\n"
               "<Plugin id=\"NorvDevicePlugin\" type=\"manager\">SimDevicePlugin.so</Plugin>\n"
               "<Plugin id=\"QueltDevicePlugin\" type=\"manager\">SimQueltPlugin.so</Plugin>\n"
               "<Plugin id=\"ModulePlugin\" type=\"application\">ModulePlugin.so</Plugin>\n"
               "<Plugin id=\"AccessControllerPlugin\" type=\"application\">AccessControllerPlugin.so</Plugin>\n"
               "<Plugin id=\"AttendancePlugin\" type=\"application\">AttendancePlugin.so</Plugin>\n"
               "</PluginList>\n";
        fs::create_directories(m_folder / "backup");
    }

    // Opens a menu of the main title and clicks its entry, both in window coordinates.
    void MenuEntry(QPoint menu, QPoint entry) const
    {
        ClickAt(m_window.topLeft() + menu);
        Xdotool({"sleep", "0.5"});
        ClickAt(m_window.topLeft() + entry);
    }
};

TEST_F(GuideClientScreenshotTest, ANewAdministratorRunsTheDoorAccessAttendanceAndGeneralGuides)
{
    ASSERT_TRUE(StartAndRegister());
    // The device page with its add-device-type node, live in the main window.
    const QRect tree = QRect(20, 120, 230, 400).translated(m_window.topLeft());
    ASSERT_FALSE(
        GrabScreenWhen([&](const QImage& image) { return CountPixels(image, tree, AddNodeGreen) > 10; }).isNull());

    // Help: the door access guide on its home page, then step 1 with the borrowed device page.
    MenuEntry(QPoint(266, 13), QPoint(461, 40));
    const std::optional<QRect> door = WaitForWindow(QStringLiteral("Door Access And Video Intercom Guide"), kGuideSize);
    ASSERT_TRUE(door.has_value());
    ClickAt(door->topLeft() + QPoint(499, 552));
    const QRect bar = QRect(0, 30, 1000, 40).translated(door->topLeft());
    const QRect page = QRect(250, 220, 600, 300).translated(door->topLeft());
    QImage shot = GrabScreenWhen(
        [&](const QImage& image) {
            return CountPixels(image, bar, NearColour(kStepReached, 12)) > 100 &&
                   CountPixels(image, page, White) > 40000;
        });
    ASSERT_FALSE(shot.isNull());
    Shoot("guides-client-1-door-step1");
    // One icon reached: the reached colour stays left of the second icon.
    EXPECT_LT(CountPixels(shot, QRect(250, 30, 750, 40).translated(door->topLeft()), NearColour(kStepReached, 12)), 40);
    // The borrowed page shows no add-device-type node.
    EXPECT_LT(CountPixels(shot, QRect(10, 100, 220, 420).translated(door->topLeft()), AddNodeGreen), 5);

    // The guide moved aside: the main window's tab shows the still picture of the device page.
    const QString doorId =
        SearchWindows(QStringLiteral("Door Access And Video Intercom Guide")).value(0);
    Xdotool({"windowmove", doorId, "700", "600"});
    shot = GrabScreenWhen([&](const QImage& image) { return CountPixels(image, tree, AddNodeGreen) > 10; });
    ASSERT_FALSE(shot.isNull()) << "the still picture shows the page as it was";
    Shoot("guides-client-2-door-still");
    // Back in place, its close button rejects it.
    Xdotool({"windowmove", doorId, QString::number(door->x()), QString::number(door->y())});
    EXPECT_TRUE(WaitForEvery(
        kSearchEvery,
        [&] { return FindWindow(QStringLiteral("Door Access And Video Intercom Guide"), kGuideSize) == door; }));
    ClickAt(door->topLeft() + QPoint(981, 15));
    EXPECT_TRUE(WaitForNoWindow(QStringLiteral("Door Access And Video Intercom Guide")));
    // The live page is back in the main window, node and all.
    shot = GrabScreenWhen([&](const QImage& image) { return CountPixels(image, tree, AddNodeGreen) > 10; });
    ASSERT_FALSE(shot.isNull());
    Shoot("guides-client-3-door-back");

    // Help: the attendance guide, one shift "Day" with the default times, through step 3 to the finish page.
    MenuEntry(QPoint(266, 13), QPoint(374, 69));
    const std::optional<QRect> attendance = WaitForWindow(QStringLiteral("Attendance Guide"), kGuideSize);
    ASSERT_TRUE(attendance.has_value());
    const QPoint a = attendance->topLeft();
    ClickAt(a + QPoint(499, 552));
    // Step 1 once its icon shows reached; Next then stands in the middle.
    const auto reached = [&](int icon)
    {
        const QRect place = QRect(160 + 200 * (icon - 1), 30, 80, 40).translated(a);
        return !GrabScreenWhen([&](const QImage& image)
                               { return CountPixels(image, place, NearColour(kStepReached, 12)) > 200; })
                    .isNull();
    };
    ASSERT_TRUE(reached(1));
    ClickAt(a + QPoint(499, 231));
    Xdotool({"type", "--delay", "30", "Day"});
    Xdotool({"key", "Tab"});
    Xdotool({"key", "Down"});
    ClickAt(a + QPoint(499, 700));
    // Step 2, whose Next stands beside Previous.
    ASSERT_TRUE(reached(2));
    ClickAt(a + QPoint(543, 700));
    // Step 3: the one-shift clock-in and clock-out rows, four white time fields, the two-shift rows hidden.
    const QRect rows = QRect(300, 230, 500, 120).translated(a);
    const QRect thirdIcon = QRect(560, 30, 80, 40).translated(a);
    shot = GrabScreenWhen(
        [&](const QImage& image)
        {
            return CountPixels(image, thirdIcon, NearColour(kStepReached, 12)) > 200 &&
                   CountPixels(image, rows, White) > 3000;
        });
    ASSERT_FALSE(shot.isNull());
    Shoot("guides-client-4-attendance-step3");
    EXPECT_LT(CountPixels(shot, QRect(300, 370, 500, 150).translated(a), White), 200);
    // The derived windows pass the checks: Next shows the finish page.
    ClickAt(a + QPoint(543, 700));
    shot = GrabScreenWhen(
        [&](const QImage& image)
        { return CountPixels(image, QRect(250, 300, 500, 200).translated(a), NearColour(kSucceed, 10)) > 500; });
    ASSERT_FALSE(shot.isNull());
    Shoot("guides-client-5-attendance-done");
    ClickAt(a + QPoint(555, 431));
    EXPECT_TRUE(WaitForNoWindow(QStringLiteral("Attendance Guide")));
    const QRect content = QRect(100, 200, 800, 400).translated(m_window.topLeft());
    shot = GrabScreenWhen([&](const QImage& image)
                          { return CountPixels(image, content, NearColour(kPluginPage, 4)) > 100000; });
    ASSERT_FALSE(shot.isNull()) << "the attendance module opens";

    // View: the access-control page, whose button opens the general guide on its home page with tiles A and B.
    MenuEntry(QPoint(153, 13), QPoint(255, 245));
    // The attendance page shown until then has the same colour: the access-control page is the one with the
    // guide's button on it.
    const QRect button = QRect(10, 112, 170, 26).translated(m_window.topLeft());
    const std::function<bool(QColor)> pageColour = NearColour(kPluginPage, 4);
    ASSERT_FALSE(GrabScreenWhen(
                     [&](const QImage& image)
                     {
                         return CountPixels(image, content, pageColour) > 100000 &&
                                CountPixels(image, button, [&](QColor c) { return !pageColour(c); }) > 2000;
                     })
                     .isNull());
    ClickAt(m_window.topLeft() + QPoint(99, 126));
    const std::optional<QRect> guide = WaitForWindow(QStringLiteral("Guide"), kGuideSize);
    ASSERT_TRUE(guide.has_value());
    const QRect tiles = QRect(600, 540, 400, 130).translated(guide->topLeft());
    // Each tile shows its own picture, scaled to the tile as the home page scales it.
    const auto tile = [&](const QImage& image, const char* picture)
    { return PicturePlace(image, tiles, QStringLiteral(TESSEL_GUIDE_PICTURES) + picture, QSize(150, 106)); };
    shot = GrabScreenWhen(
        [&](const QImage& image)
        {
            const PictureMatch a = tile(image, "/GuideEA.png");
            const PictureMatch b = tile(image, "/GuideEB.png");
            return a.share > 0.9 && b.share > 0.9 && !a.place.intersects(b.place);
        });
    ASSERT_FALSE(shot.isNull());
    Shoot("guides-client-6-general-home");
}
} // namespace
