#pragma once
// The built client started on a fresh folder and driven with the real pointer and keyboard (xdotool) under a
// window manager, as a person at the desktop drives it: what the client-level window tests share.

#include "tests/support/ClientWaits.h"
#include "tests/support/ScreenGrab.h"
#include "tests/support/ScreenPixels.h"
#include "tests/support/Segments.h"
#include "tests/support/Spawn.h"
#include "tests/support/Wait.h"

#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QRegularExpression>
#include <QtCore/QStandardPaths>
#include <QtCore/QStringList>
#include <QtGui/QColor>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QPixmap>
#include <QtGui/QScreen>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tessel::test::real
{
inline QString Xdotool(const QStringList& arguments)
{
    return QString::fromLocal8Bit(RunAndWait(QStringLiteral("xdotool"), arguments).out).trimmed();
}

inline void ClickAt(QPoint point)
{
    Xdotool({"mousemove", QString::number(point.x()), QString::number(point.y())});
    Xdotool({"click", "1"});
}

inline void DoubleClickAt(QPoint point)
{
    Xdotool({"mousemove", QString::number(point.x()), QString::number(point.y())});
    Xdotool({"click", "--repeat", "2", "--delay", "80", "1"});
}

// The pointer to the screen's corner, off the main window, so that nothing stays marked under it.
inline void RestPointer()
{
    Xdotool({"mousemove", "5", "5"});
}

// The ids of the visible windows of that exact title. A window that is destroyed while xdotool walks the window
// tree stops the search with an X error and no answer, which does not mean "none": such a search is asked again.
inline QStringList SearchWindows(const QString& title)
{
    for (int attempt = 0; attempt < 20; ++attempt)
    {
        const SpawnResult search =
            RunAndWait(QStringLiteral("xdotool"), {"search", "--onlyvisible", "--name", "^" + title + "$"});
        if (!search.ended || search.err.contains("Error"))
        {
            continue;
        }
        return QString::fromLocal8Bit(search.out).trimmed().split('\n');
    }
    return {};
}

// Where the window of that id stands on screen, as xdotool tells it.
inline std::optional<QRect> WindowGeometry(const QString& id)
{
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral(R"(Position: (-?\d+),(-?\d+).*Geometry: (\d+)x(\d+))"),
                           QRegularExpression::DotMatchesEverythingOption)
            .match(Xdotool({"getwindowgeometry", id}));
    if (!match.hasMatch())
    {
        return std::nullopt;
    }
    return QRect(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt(),
                 match.captured(4).toInt());
}

// The visible window of that exact title with that size, as a screen rectangle.
inline std::optional<QRect> FindWindow(const QString& title, std::optional<QSize> size = std::nullopt)
{
    const QStringList ids = SearchWindows(title);
    for (const QString& id : ids)
    {
        if (id.isEmpty())
        {
            continue;
        }
        const std::optional<QRect> rect = WindowGeometry(id);
        if (rect && (!size || rect->size() == *size))
        {
            return rect;
        }
    }
    return std::nullopt;
}

// The notices on screen, as screen rectangles: the visible windows as wide as a notice (a notice has no title of its
// own to search by). A notice stands by the dialog that raised it, or at the lower right of the screen.
inline std::vector<QRect> NoticeWindows()
{
    constexpr int kNoticeWidth = 320;
    std::vector<QRect> notices;
    // Every id the search gives: a window going while it walks the tree makes it end with an error, and the notice
    // looked for may be listed all the same.
    const SpawnResult search = RunAndWait(QStringLiteral("xdotool"), {"search", "--onlyvisible", "--name", ".*"});
    for (const QString& id : QString::fromLocal8Bit(search.out).trimmed().split('\n'))
    {
        if (id.isEmpty())
        {
            continue;
        }
        const std::optional<QRect> rect = WindowGeometry(id);
        if (rect && rect->width() == kNoticeWidth)
        {
            notices.push_back(*rect);
        }
    }
    return notices;
}

// How often a waiting walk searches the windows: each search is an xdotool process of its own.
constexpr std::chrono::milliseconds kSearchEvery(100);

inline std::optional<QRect> WaitForWindow(const QString& title, std::optional<QSize> size = std::nullopt)
{
    std::optional<QRect> found;
    // A client starting beside many others under the sanitizers can take minutes; only a fault waits this long.
    WaitForEvery(
        kSearchEvery, [&] { return (found = FindWindow(title, size)).has_value(); }, std::chrono::seconds(180));
    return found;
}

// True once no visible window has that title.
inline bool WaitForNoWindow(const QString& title, std::chrono::milliseconds limit = kWaitLimit)
{
    return WaitForEvery(
        kSearchEvery, [&] { return !FindWindow(title).has_value(); }, limit);
}

// Bounding box of the pixels of that colour inside rect.
inline QRect ColourBox(const QImage& image, const QRect& rect, QColor colour)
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

// The control panel's page buttons in `row` (the current one dark, the others light), left to right: each a run of
// columns holding either colour.
inline std::vector<QRect> PageButtons(const QImage& image, const QRect& row, QColor current, QColor other)
{
    std::vector<QRect> buttons;
    const QRect area = row.intersected(image.rect());
    QRect button;
    for (int x = area.left(); x <= area.right() + 1; ++x)
    {
        QRect column;
        for (int y = area.top(); x <= area.right() && y <= area.bottom(); ++y)
        {
            const QColor colour = image.pixelColor(x, y);
            if (NearColour(current, 12)(colour) || NearColour(other, 12)(colour))
            {
                column |= QRect(x, y, 1, 1);
            }
        }
        if (!column.isNull())
        {
            button |= column;
        }
        else if (!button.isNull())
        {
            buttons.push_back(button);
            button = QRect();
        }
    }
    return buttons;
}

// The main window's control-panel tab, in window coordinates.
constexpr QPoint kControlPanelTab(63, 49);
// The colour of the control panel's tile names and of its current page button.
inline const QColor kTileName(114, 147, 164);

// Clicks the main window's control-panel tab until a tile's name shows in `tile` (more than `least` pixels of its
// colour, the place relative to the main window's `origin`), the pointer then resting off the window: the screen
// then, or a null picture when the panel did not show.
inline QImage ShowControlPanel(QPoint origin, const QRect& tile, int least = 40)
{
    const QRect place = tile.translated(origin);
    return GrabScreenWhen(
        [&](const QImage& image)
        {
            ClickAt(origin + kControlPanelTab);
            RestPointer();
            return CountPixels(image, place, NearColour(kTileName, 10)) > least;
        });
}

// Opens the tile of the control panel's current page whose name shows in `tile` (relative to `origin`): false when
// the panel did not show it.
inline bool OpenShownTile(QPoint origin, const QRect& tile)
{
    const QImage shot = ShowControlPanel(origin, tile);
    if (shot.isNull())
    {
        return false;
    }
    ClickAt(ColourBox(shot, tile.translated(origin), kTileName).center());
    return true;
}

// Opens an operation tile of the control panel: brings the panel to the front with the main window's button at
// `panelButton`, pages the operation tiles to `page` (from 1) and, once that page button is the current one, clicks the
// tile whose caption shows in `tile`. All places relative to the main window's `origin`; false when a step did not
// show.
inline bool OpenOperationTile(QPoint origin, QPoint panelButton, int page, const QRect& tile)
{
    const QColor current = kTileName;
    const QColor other(201, 214, 221);
    const QRect pageRow = QRect(330, 352, 364, 45).translated(origin);
    // The pointer rests on the panel's empty left margin, so no tile stays marked under it.
    const QPoint rest = origin + QPoint(10, 400);
    const auto moveAway = [&] { Xdotool({"mousemove", QString::number(rest.x()), QString::number(rest.y())}); };
    std::vector<QRect> buttons;
    QImage shot = GrabScreenWhen(
        [&](const QImage& image)
        {
            ClickAt(origin + panelButton);
            moveAway();
            // Only the panel's own buttons count: squares of 24 px (another page may have these colours there).
            buttons = PageButtons(image, pageRow, current, other);
            const bool squares = std::all_of(buttons.begin(), buttons.end(),
                                             [](const QRect& button) { return button.size() == QSize(24, 24); });
            return squares && static_cast<int>(buttons.size()) >= page;
        });
    if (shot.isNull())
    {
        return false;
    }
    const QRect button = buttons[static_cast<size_t>(page - 1)];
    const QRect caption = tile.translated(origin);
    shot = GrabScreenWhen(
        [&](const QImage& image)
        {
            if (ColourBox(image, button, current).size() != button.size())
            {
                ClickAt(button.center());
                moveAway();
                return false;
            }
            // The tile drawn: its name, or the whole tile marked when the window saw the pointer pass.
            const std::function<bool(QColor)> near = NearColour(image.pixelColor(rest), 12);
            return CountPixels(image, caption, [&](QColor c) { return !near(c); }) > 200;
        });
    if (shot.isNull())
    {
        return false;
    }
    const QRect name = ColourBox(shot, caption, current);
    ClickAt(name.isNull() ? caption.center() : name.center());
    return true;
}

class CRealClientTest : public ::testing::Test
{
protected:
    // A fresh application folder named after `pattern` (mkdtemp's form): the executable, the shipped plug-ins and
    // `linked` hard-linked (the client takes the folder it was started from as its own), the runtime files copied,
    // with the shipped plug-in list and demo site unless the test writes its own.
    void MakeFolder(const char* pattern, const std::vector<std::filesystem::path>& linked = {}, bool shippedSite = true)
    {
        namespace fs = std::filesystem;
        std::string name = pattern;
        ASSERT_NE(mkdtemp(name.data()), nullptr);
        m_folder = name;
        const fs::path bin = ClientBin();
        std::vector<fs::path> files = {bin / "Tessel", bin / "ModulePlugin.so", bin / "SimDevicePlugin.so",
                                       bin / "SimQueltPlugin.so"};
        files.insert(files.end(), linked.begin(), linked.end());
        for (const fs::path& file : files)
        {
            std::error_code linkError;
            fs::create_hard_link(file, m_folder / file.filename(), linkError);
            if (linkError)
            {
                fs::copy(file, m_folder / file.filename());
            }
        }
        std::vector<const char*> copied = {
            "client.log4cxx.properties", "checkport.bat", "maintain", "plugins", "ChannelCapture", "ChannelPicture"};
        if (shippedSite)
        {
            copied.insert(copied.begin(), {"Plugin.xml", "SimSite.xml"});
        }
        for (const char* file : copied)
        {
            ASSERT_TRUE(fs::exists(bin / file)) << file;
            fs::copy(bin / file, m_folder / file, fs::copy_options::recursive);
        }
        fs::create_directories(m_folder / "runtime");
        fs::permissions(m_folder / "runtime", fs::perms::owner_all, fs::perm_options::replace);
        fs::create_directories(m_folder / "config");
        fs::create_directories(m_folder / "tmp");
    }

    // A fresh folder (MakeFolder's) with the shipped plug-in list and a demo site of the shipped one's devices named
    // `devices` and its other elements matching `elements`, in the site's order: no terminal whose calls and door
    // requests would hold the window unless named.
    void MakeFolderWithDevices(const char* pattern, const QStringList& devices, const QStringList& elements = {})
    {
        namespace fs = std::filesystem;
        MakeFolder(pattern, {}, false);
        if (HasFatalFailure())
        {
            return;
        }
        const fs::path bin = ClientBin();
        fs::copy(bin / "Plugin.xml", m_folder / "Plugin.xml");
        QFile shipped(QString::fromStdString((bin / "SimSite.xml").string()));
        ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
        const QString site = QString::fromUtf8(shipped.readAll());
        // The heading comment's examples are no part of the site.
        const int body = site.indexOf(QStringLiteral("<SimSite>"), site.indexOf(QStringLiteral("-->")));
        QString kept = QStringLiteral("<SimSite>\n");
        const QRegularExpression device(QStringLiteral("<Device Kind=\"[^\"]*\" Name=\"([^\"]*)\".*?</Device>"),
                                        QRegularExpression::DotMatchesEverythingOption);
        QStringList found;
        for (auto match = device.globalMatch(site, body); match.hasNext();)
        {
            const QRegularExpressionMatch next = match.next();
            if (devices.contains(next.captured(1)))
            {
                kept += next.captured(0) + QStringLiteral("\n");
                found << next.captured(1);
            }
        }
        for (const QString& name : devices)
        {
            ASSERT_TRUE(found.contains(name)) << name.toStdString();
        }
        for (const QString& element : elements)
        {
            auto match = QRegularExpression(element).globalMatch(site, body);
            ASSERT_TRUE(match.hasNext()) << element.toStdString();
            while (match.hasNext())
            {
                kept += match.next().captured(0) + QStringLiteral("\n");
            }
        }
        QFile file(QString::fromStdString((m_folder / "SimSite.xml").string()));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write((kept + QStringLiteral("</SimSite>\n")).toUtf8());
    }

    // Rewrites a text file of the folder (the path relative to it) with `edit`.
    void EditFile(const std::filesystem::path& name, const std::function<void(QString&)>& edit)
    {
        QFile file(QString::fromStdString((m_folder / name).string()));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name;
        QString text = QString::fromUtf8(file.readAll());
        file.close();
        edit(text);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << name;
        file.write(text.toUtf8());
    }

    // The folder's demo alarms of that type (`<Alarm Type="<type>" ... Every="n"/>`) come every `seconds`: a walk
    // that waits for a few of them need not wait out the demo's schedule.
    void SetAlarmEvery(const QString& type, int seconds)
    {
        EditFile(
            "SimSite.xml",
            [&](QString& site)
            {
                const QRegularExpression alarm(
                    QStringLiteral(R"((<Alarm Type="%1" [^>]*)Every="\d+")").arg(QRegularExpression::escape(type)));
                ASSERT_TRUE(site.contains(alarm)) << type.toStdString();
                site.replace(alarm, QStringLiteral(R"(\1Every="%1")").arg(seconds));
            });
    }

    // A fresh folder (MakeFolder's) whose demo site lacks the elements matching `without`: the help point's calls and
    // the doors' remote-open requests open windows of their own over what a walk looks at.
    void MakeFolderWithout(const char* pattern, const QStringList& without,
                           const std::vector<std::filesystem::path>& linked = {})
    {
        MakeFolder(pattern, linked);
        if (HasFatalFailure())
        {
            return;
        }
        EditFile("SimSite.xml",
                 [&](QString& site)
                 {
                     for (const QString& element : without)
                     {
                         const QRegularExpression pattern(element);
                         ASSERT_TRUE(site.contains(pattern)) << element.toStdString();
                         site.remove(pattern);
                     }
                 });
    }

    void TearDown() override
    {
        // A client still running at the end is killed here, which is no fault. One that ended by itself during the
        // case must have ended as the case expects: a sanitizer's report ends it with code 1, the leak checker's and
        // halting undefined behaviour's too. One that is ending as it is killed (Qt not having noticed yet) keeps the
        // status it ends with.
        bool killed = false;
        if (m_client.state() != QProcess::NotRunning)
        {
            m_client.kill();
            killed = true;
            m_client.waitForFinished(20000);
        }
        const bool killedHere =
            killed && m_client.exitStatus() == QProcess::CrashExit && m_client.exitCode() == SIGKILL;
        if (m_started && !killedHere)
        {
            // Output the case read itself is gone; what it left unread (MergedChannels) is shown here.
            const std::string unread = m_client.readAll().toStdString();
            if (m_client.exitStatus() == QProcess::NormalExit)
            {
                EXPECT_EQ(m_client.exitCode(), m_expectedExit)
                    << "the client ended by itself with exit code " << m_client.exitCode()
                    << ": a sanitizer's report or the client's own words are in its output above\n"
                    << unread;
            }
            else
            {
                ADD_FAILURE() << "the client ended by itself by signal " << m_client.exitCode()
                              << ": its output above shows where\n"
                              << unread;
            }
        }
        std::error_code ignored;
        if (!m_folder.empty())
        {
            // A killed client leaves its segments behind.
            RemoveLeftoverSegments(m_folder / "tmp");
            std::filesystem::remove_all(m_folder, ignored);
        }
    }

    // The client's output goes to the test's own unless the test reads it (QProcess::MergedChannels). A test
    // that runs the client's main itself names its own executable, linked into the folder, and its arguments.
    void StartClient(QProcess::ProcessChannelMode output = QProcess::ForwardedChannels,
                     const QString& program = QStringLiteral("Tessel"), const QStringList& arguments = {})
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_RUNTIME_DIR", QString::fromStdString((m_folder / "runtime").string()));
        environment.insert("XDG_CONFIG_HOME", QString::fromStdString((m_folder / "config").string()));
        // The exit channel's and the stream server's segments are keyed by files in the temporary folder: one of
        // the folder's own keeps them apart from other clients on the machine, so walks run side by side.
        environment.insert("TMPDIR", QString::fromStdString((m_folder / "tmp").string()));
        environment.insert("QT_QPA_PLATFORM", "xcb");
        // A client killed at the end makes no leak report; one that ends by itself does, and fails the case.
        environment.insert("ASAN_OPTIONS", "intercept_tls_get_addr=0");
        environment.insert(kClientWaitVariable, kClientLongestWaitMs);
        m_client.setProcessEnvironment(environment);
        m_client.setWorkingDirectory(QString::fromStdString(m_folder.string()));
        m_client.setProcessChannelMode(output);
        m_client.start(QString::fromStdString((m_folder / program.toStdString()).string()), arguments);
        ASSERT_TRUE(m_client.waitForStarted(20000));
        m_started = true;
    }

    // Registers the first administrator in the registration window, as typed at the keyboard; the main window's
    // place once it shows.
    static std::optional<QRect> RegisterAdministrator(const QString& user, const QString& password)
    {
        const std::optional<QRect> registration = WaitForWindow(QStringLiteral("Register Administrator"));
        if (!registration)
        {
            return std::nullopt;
        }
        ClickAt(registration->center());
        const QString id = SearchWindows(QStringLiteral("Register Administrator")).value(0);
        Xdotool({"windowactivate", "--sync", id});
        for (const QString& field : {user, password, password})
        {
            Xdotool({"type", "--delay", "30", field});
            Xdotool({"key", "Tab"});
        }
        Xdotool({"key", "Return"});
        return WaitForWindow(QStringLiteral("Tessel"), QSize(1024, 768));
    }

    // Starts the client (StartClient's arguments) and registers the first administrator: true once the main window
    // shows, its place then in m_window.
    bool StartAndRegister(const QString& password = QStringLiteral("Demo.Admin-2031x"),
                          QProcess::ProcessChannelMode output = QProcess::ForwardedChannels,
                          const QString& program = QStringLiteral("Tessel"), const QStringList& arguments = {})
    {
        StartClient(output, program, arguments);
        if (HasFatalFailure())
        {
            return false;
        }
        const std::optional<QRect> window = RegisterAdministrator(QStringLiteral("admin"), password);
        m_window = window.value_or(QRect());
        return window.has_value();
    }

    // A picture of the screen into the folder TESSEL_SCREENSHOTS names, when it is set.
    static void Shoot(const QString& name)
    {
        const QString folder = qEnvironmentVariable("TESSEL_SCREENSHOTS");
        if (!folder.isEmpty())
        {
            const QString file = folder + "/" + name + ".png";
            // Without ImageMagick the test's own grab of the screen does.
            if (QStandardPaths::findExecutable(QStringLiteral("import")).isEmpty())
            {
                QGuiApplication::primaryScreen()->grabWindow(0).save(file);
                return;
            }
            QProcess::execute(QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"), file});
        }
    }

    // The application folder the client and its runtime files come from: the build's own unless a case names
    // another build's (m_clientBin).
    std::filesystem::path ClientBin() const
    {
        return m_clientBin.empty() ? std::filesystem::read_symlink("/proc/self/exe").parent_path() / ".." / "bin"
                                   : m_clientBin;
    }

    std::filesystem::path m_clientBin;
    std::filesystem::path m_folder;
    QProcess m_client;
    bool m_started = false;
    // The exit code of a client that ends by itself during the case: a case that ends it on purpose with another
    // one names it.
    int m_expectedExit = 0;
    // The main window's place once StartAndRegister has registered.
    QRect m_window;
};
} // namespace tessel::test::real
