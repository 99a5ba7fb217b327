// The face comparison module opened from its tile by a new administrator: the office camera's test pattern in the
// first play window, and the demo's face reports in the capture strip and, with the success mark, in the
// comparison strip.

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
const QColor kSkin(240, 205, 170);
const QColor kSuccessMark(40, 170, 70);
const QColor kPatternYellow(255, 255, 0);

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

class FaceAlarmClientScreenshotTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/tessel_facealarm_XXXXXX";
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

TEST_F(FaceAlarmClientScreenshotTest, TheFaceTileOpensLiveViewAndTheDemoFacesFillTheStrips)
{
    StartClient();
    const std::optional<QRect> registration = WaitForWindow(QStringLiteral("Register Administrator"));
    ASSERT_TRUE(registration.has_value());
    ClickAt(registration->center());
    const QString id = Xdotool({"search", "--onlyvisible", "--name", "^Register Administrator$"}).section('\n', 0, 0);
    Xdotool({"windowactivate", "--sync", id});
    for (const QString& field :
         {QStringLiteral("admin"), QStringLiteral("Demo.Admin-2031x"), QStringLiteral("Demo.Admin-2031x")})
    {
        Xdotool({"type", "--delay", "30", field});
        Xdotool({"key", "Tab"});
    }
    Xdotool({"key", "Return"});
    const std::optional<QRect> window = WaitForWindow(QStringLiteral("Tessel"), QSize(1024, 768));
    ASSERT_TRUE(window.has_value());
    const QPoint origin = window->topLeft();

    // The control panel's third operation tile is the face comparison module, after the two recorder log tiles.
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
    // The office camera's group is the third of the tree; its camera comes under it.
    const QRect tree = QRect(0, 60, 180, 300).translated(origin);
    shot =
        GrabScreenWhen([&](const QImage& image) { return CountPixels(image, tree, NearColour(Qt::black, 60)) > 200; });
    ASSERT_FALSE(shot.isNull());
    Shoot("facealarm-client-1-window");
    ClickAt(origin + QPoint(14, 202));
    Xdotool({"mousemove", QString::number(origin.x() + 112), QString::number(origin.y() + 225)});
    Xdotool({"click", "--repeat", "2", "--delay", "80", "1"});
    const QRect live = QRect(145, 80, 390, 300).translated(origin);
    shot = GrabScreenWhen([&](const QImage& image)
                          { return CountPixels(image, live, NearColour(kPatternYellow, 30)) > 500; });
    ASSERT_FALSE(shot.isNull());
    Shoot("facealarm-client-2-live");

    // Reports come every 15 seconds, in turn matched, unmatched and a stranger: three captures, and the two
    // comparison results with their marks.
    const QRect strip = QRect(200, 566, 515, 145).translated(origin);
    const QRect results = QRect(720, 140, 300, 520).translated(origin);
    const auto facesIn = [&](const QImage& image)
    {
        int faces = 0;
        for (int slot = 0; slot < 5; ++slot)
        {
            const QRect place(strip.left() + slot * 103, strip.top(), 103, strip.height());
            faces += CountPixels(image, place, NearColour(kSkin, 20)) > 300 ? 1 : 0;
        }
        return faces;
    };
    shot = GrabScreenWhen([&](const QImage& image) { return facesIn(image) >= 3; }, std::chrono::seconds(120));
    ASSERT_FALSE(shot.isNull());
    Shoot("facealarm-client-3-faces");
    EXPECT_GT(CountPixels(shot, results, NearColour(kSkin, 20)), 1500);
    EXPECT_GT(CountPixels(shot, results, NearColour(kSuccessMark, 20)), 300);
    EXPECT_GT(CountPixels(shot, live, NearColour(kPatternYellow, 30)), 500);
}
} // namespace
