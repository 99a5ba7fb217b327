// The built client on a fresh folder, driven with the real pointer and keyboard under a window manager: a new
// administrator registers, the control panel shows its two sections of tiles, a tile marks itself under the pointer
// and opens its module, and the edit-function dialog takes a module off the panel.

#include "tests/support/ScopeGuard.h"
#include "tests/support/ScreenGrab.h"
#include "tests/support/ScreenPixels.h"
#include "tests/support/Wait.h"

#include <QtCore/QProcess>
#include <QtCore/QRegularExpression>
#include <QtCore/QStringList>
#include <QtGui/QColor>
#include <QtGui/QImage>

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

namespace
{
namespace fs = std::filesystem;
using tessel::test::CountPixels;
using tessel::test::GrabScreenWhen;
using tessel::test::NearColour;
using tessel::test::WaitFor;

const QColor kTileName(114, 147, 164);
const QColor kHoverPicture(90, 127, 153);
const QColor kAlarmIcon(224, 32, 32);
const QColor kOkButton(200, 16, 46);
const QColor kCurrentTabLine(0, 120, 215);

QString Xdotool(const QStringList& arguments)
{
    QProcess process;
    process.start(QStringLiteral("xdotool"), arguments);
    process.waitForFinished(10000);
    return QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
}

void ClickAt(QPoint point)
{
    Xdotool({"mousemove", QString::number(point.x()), QString::number(point.y())});
    Xdotool({"click", "1"});
}

// The visible window of that exact title with that size, as a screen rectangle.
std::optional<QRect> FindWindow(const QString& title, std::optional<QSize> size = std::nullopt)
{
    const QStringList ids = Xdotool({"search", "--onlyvisible", "--name", "^" + title + "$"}).split('\n');
    for (const QString& id : ids)
    {
        if (id.isEmpty())
        {
            continue;
        }
        const QString text = Xdotool({"getwindowgeometry", id});
        const QRegularExpressionMatch match =
            QRegularExpression(QStringLiteral(R"(Position: (-?\d+),(-?\d+).*Geometry: (\d+)x(\d+))"),
                               QRegularExpression::DotMatchesEverythingOption)
                .match(text);
        if (!match.hasMatch())
        {
            continue;
        }
        const QRect rect(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt(),
                         match.captured(4).toInt());
        if (!size || rect.size() == *size)
        {
            return rect;
        }
    }
    return std::nullopt;
}

std::optional<QRect> WaitForWindow(const QString& title, std::optional<QSize> size = std::nullopt)
{
    std::optional<QRect> found;
    WaitFor([&] { return (found = FindWindow(title, size)).has_value(); }, std::chrono::seconds(60));
    return found;
}

// Bounding box of the pixels of that colour inside rect.
QRect ColourBox(const QImage& image, const QRect& rect, QColor colour)
{
    QRect box;
    const QRect area = rect.intersected(image.rect());
    for (int y = area.top(); y <= area.bottom(); ++y)
    {
        for (int x = area.left(); x <= area.right(); ++x)
        {
            if (NearColour(colour, 12)(image.pixelColor(x, y)))
            {
                box |= QRect(x, y, 1, 1);
            }
        }
    }
    return box;
}

class ControlPanelClientScreenshotTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/tessel_controlpanel_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_folder = pattern;
        const fs::path bin = fs::read_symlink("/proc/self/exe").parent_path() / ".." / "bin";
        // The executable is linked, not copied: the client takes the folder it was started from as its own.
        for (const char* name : {"Tessel", "ModulePlugin.so", "SimDevicePlugin.so", "SimQueltPlugin.so"})
        {
            std::error_code linkError;
            fs::create_hard_link(bin / name, m_folder / name, linkError);
            if (linkError)
            {
                fs::copy(bin / name, m_folder / name);
            }
        }
        for (const char* name : {"Plugin.xml", "SimSite.xml", "client.log4cxx.properties", "checkport.bat", "maintain",
                                 "plugins", "ChannelCapture"})
        {
            ASSERT_TRUE(fs::exists(bin / name)) << name;
            fs::copy(bin / name, m_folder / name, fs::copy_options::recursive);
        }
        fs::create_directories(m_folder / "runtime");
        fs::permissions(m_folder / "runtime", fs::perms::owner_all, fs::perm_options::replace);
        fs::create_directories(m_folder / "config");
    }

    void TearDown() override
    {
        if (m_client.state() != QProcess::NotRunning)
        {
            m_client.kill();
            m_client.waitForFinished(20000);
        }
        std::error_code ignored;
        fs::remove_all(m_folder, ignored);
    }

    void StartClient()
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_RUNTIME_DIR", QString::fromStdString((m_folder / "runtime").string()));
        environment.insert("XDG_CONFIG_HOME", QString::fromStdString((m_folder / "config").string()));
        environment.insert("QT_QPA_PLATFORM", "xcb");
        // The client is killed at the end, so its leak report would only be noise.
        environment.insert("ASAN_OPTIONS", "intercept_tls_get_addr=0:detect_leaks=0");
        m_client.setProcessEnvironment(environment);
        m_client.setWorkingDirectory(QString::fromStdString(m_folder.string()));
        m_client.setProcessChannelMode(QProcess::ForwardedChannels);
        m_client.start(QString::fromStdString((m_folder / "Tessel").string()), QStringList());
        ASSERT_TRUE(m_client.waitForStarted(20000));
    }

    void Shoot(const QString& name) const
    {
        const QString folder = qEnvironmentVariable("TESSEL_SCREENSHOTS");
        if (!folder.isEmpty())
        {
            QProcess::execute(QStringLiteral("import"),
                              {QStringLiteral("-window"), QStringLiteral("root"), folder + "/" + name + ".png"});
        }
    }

    fs::path m_folder;
    QProcess m_client;
};

// Name-coloured pixels of the tiles' names in a band of the window (window coordinates).
int NamePixels(const QImage& shot, const QRect& window, const QRect& band)
{
    return CountPixels(shot, band.translated(window.topLeft()), NearColour(kTileName, 10));
}

TEST_F(ControlPanelClientScreenshotTest, ANewAdministratorSeesTheTilesOpensAModuleAndTakesOneOffThePanel)
{
    StartClient();
    const std::optional<QRect> registration = WaitForWindow(QStringLiteral("Register Administrator"));
    ASSERT_TRUE(registration.has_value());
    ClickAt(registration->center());
    const QString id = Xdotool({"search", "--onlyvisible", "--name", "^Register Administrator$"}).section('\n', 0, 0);
    Xdotool({"windowactivate", "--sync", id});
    for (const QString& field : {QStringLiteral("admin"), QStringLiteral("Admin#2024x"), QStringLiteral("Admin#2024x")})
    {
        Xdotool({"type", "--delay", "30", field});
        Xdotool({"key", "Tab"});
    }
    Xdotool({"key", "Return"});

    const std::optional<QRect> window = WaitForWindow(QStringLiteral("Tessel"), QSize(1024, 768));
    ASSERT_TRUE(window.has_value());
    const QPoint origin = window->topLeft();
    // The control panel is the first tab; the resource tab in front of it at a first start.
    const auto panelShown = [&](const QImage& shot)
    { return NamePixels(shot, *window, QRect(0, 190, 1024, 50)) > 100; };
    // Clicks the control panel's tab until its tiles show, the pointer then off the window; a fresh screen after.
    const auto showPanel = [&]
    {
        const QImage shown = GrabScreenWhen(
            [&](const QImage& image)
            {
                ClickAt(origin + QPoint(63, 49));
                Xdotool({"mousemove", "5", "5"});
                return panelShown(image);
            });
        return shown.isNull() ? shown : GrabScreenWhen(panelShown);
    };
    QImage shot = showPanel();
    ASSERT_FALSE(shot.isNull());
    Shoot("controlpanel-client-1-panel");

    // Two section titles in dark text, six operation tiles (the module plug-in's recorder log, recorder log file and
    // face comparison, then its target capture, the edit function and the alarm event), then two rows of three
    // maintenance tiles.
    const auto dark = [](QColor c) { return c.red() < 80 && c.green() < 80 && c.blue() < 80; };
    EXPECT_GT(CountPixels(shot, QRect(30, 115, 270, 25).translated(origin), dark), 100);
    EXPECT_GT(CountPixels(shot, QRect(30, 430, 270, 25).translated(origin), dark), 100);
    const int columns[] = {0, 330, 620, 1024};
    const auto tilesIn = [&](int top, int height)
    {
        int tiles = 0;
        for (int column = 0; column < 3; ++column)
        {
            const QRect band(columns[column], top, columns[column + 1] - columns[column], height);
            tiles += NamePixels(shot, *window, band) > 40 ? 1 : 0;
        }
        return tiles;
    };
    EXPECT_EQ(tilesIn(190, 50), 3);
    EXPECT_EQ(tilesIn(290, 50), 3);
    EXPECT_EQ(tilesIn(495, 45), 3);
    EXPECT_EQ(tilesIn(590, 55), 3);

    // Under the pointer the third maintenance tile shows its hover picture.
    const QRect recordTile = QRect(columns[2], 495, 330, 100).translated(origin);
    const QPoint recordName = ColourBox(shot, recordTile, kTileName).center();
    ASSERT_FALSE(recordName.isNull());
    Xdotool({"mousemove", QString::number(recordName.x()), QString::number(recordName.y())});
    shot = GrabScreenWhen([&](const QImage& image)
                          { return CountPixels(image, recordTile, NearColour(kHoverPicture, 8)) > 2000; });
    ASSERT_FALSE(shot.isNull());
    EXPECT_GT(CountPixels(shot, recordTile, NearColour(Qt::white, 40)), 100);
    Shoot("controlpanel-client-2-hover");

    // A click opens the module in front: the panel's tiles leave the screen.
    Xdotool({"click", "1"});
    shot = GrabScreenWhen([&](const QImage& image) { return !panelShown(image); });
    ASSERT_FALSE(shot.isNull());
    // The current tab is underlined: the new one beside the control panel's.
    const auto underlined = [&](int left, int right) {
        return CountPixels(shot, QRect(left, 55, right - left, 20).translated(origin), NearColour(kCurrentTabLine, 10));
    };
    EXPECT_LT(underlined(0, 130), 10);
    EXPECT_GT(underlined(160, 320), 50);
    Shoot("controlpanel-client-3-module");

    // Back on the control panel no tile is marked any more.
    shot = showPanel();
    ASSERT_FALSE(shot.isNull());
    EXPECT_LT(CountPixels(shot, recordTile, NearColour(kHoverPicture, 8)), 200);
    EXPECT_GT(underlined(0, 130), 50);
    const QRect alarmTile = QRect(columns[2], 290, columns[3] - columns[2], 60).translated(origin);
    EXPECT_GT(CountPixels(shot, alarmTile, NearColour(kAlarmIcon, 12)), 100);

    // The fifth tile opens the edit-function dialog; unticking the alarm module and confirming takes its tile off.
    const QPoint editName =
        ColourBox(shot, QRect(columns[1], 290, columns[2] - columns[1], 50).translated(origin), kTileName).center();
    ClickAt(editName);
    const std::optional<QRect> dialog = WaitForWindow(QStringLiteral("Edit Function"));
    ASSERT_TRUE(dialog.has_value());
    QRect alarmIcon;
    shot = GrabScreenWhen(
        [&](const QImage& image)
        {
            alarmIcon =
                ColourBox(image, QRect(dialog->left(), dialog->top() + 40, dialog->width() / 3, dialog->height() / 2),
                          kAlarmIcon);
            return alarmIcon.width() > 8;
        });
    ASSERT_FALSE(shot.isNull());
    Shoot("controlpanel-client-4-editfunction");
    ClickAt(QPoint(alarmIcon.left() - 15, alarmIcon.center().y()));
    const QRect ok = ColourBox(shot, QRect(dialog->left(), dialog->bottom() - 80, dialog->width(), 80), kOkButton);
    ASSERT_GT(ok.width(), 20);
    ClickAt(ok.center());
    EXPECT_TRUE(WaitFor([&] { return !FindWindow(QStringLiteral("Edit Function")).has_value(); }));
    Xdotool({"mousemove", "5", "5"});
    shot = GrabScreenWhen([&](const QImage& image)
                          { return CountPixels(image, alarmTile, NearColour(kAlarmIcon, 12)) < 20; });
    ASSERT_FALSE(shot.isNull());
    Shoot("controlpanel-client-5-alarmoff");
    EXPECT_EQ(tilesIn(190, 50), 3);
    EXPECT_EQ(tilesIn(290, 50), 2);
}
} // namespace
