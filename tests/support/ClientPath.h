#pragma once
// A new operator's path through the running client, on a fresh application folder with the demo site. The test
// starts its own executable again with --folder=<folder>/; that child registers "chief", walks the test's steps
// from the application's event loop and notes what it saw in the folder's result file, which the test reads.

#include "ui/MainWindow/MainWindow.h"

#include "tests/support/ClientWaits.h"
#include "tests/support/Segments.h"
#include "tests/support/Wait.h"

#include <OxelGUIToolkit/GUIToolkit.h>
#include <OxelGUIToolkit/Sim.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QTimer>
#include <QtGui/QWindow>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDialog>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

#include <gmock/gmock.h>

#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// app/main.cpp, compiled for the test executable under another name.
int TesselClientMain(int argc, char** argv);

extern char** environ;

namespace tessel::test::ClientPath
{
// The child's application folder, ending in '/'.
inline std::string& Folder()
{
    static std::string folder;
    return folder;
}

// Adds a line to what the child saw; the file is written whole each time, so a killed child leaves its lines.
inline void Note(const std::string& line)
{
    static std::vector<std::string> lines;
    lines.push_back(line);
    std::ofstream out(Folder() + "result.txt");
    for (const std::string& text : lines)
    {
        out << text << '\n';
    }
}

inline Tessel::CMainWindow* ShownMainWindow()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
    {
        auto* window = qobject_cast<Tessel::CMainWindow*>(widget);
        if (window != nullptr && window->isVisible() && window->windowHandle() != nullptr &&
            window->windowHandle()->isExposed())
        {
            return window;
        }
    }
    return nullptr;
}

// Calls `tick` with the step reached and the ticks so far, every 50 ms of the application's own event processing,
// until it stops `timer`; after `limit` ticks notes "timed out at step <n>" and ends the child with 3.
inline void EveryTick(std::function<void(QTimer* timer, int& step, int ticks)> tick, int limit = 2400)
{
    auto* timer = new QTimer(QCoreApplication::instance());
    auto step = std::make_shared<int>(0);
    auto ticks = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout,
                     [timer, step, ticks, limit, tick = std::move(tick)]()
                     {
                         if (++*ticks > limit)
                         {
                             Note("timed out at step " + std::to_string(*step));
                             timer->stop();
                             QCoreApplication::exit(3);
                             return;
                         }
                         tick(timer, *step, *ticks);
                     });
    timer->start(50);
}

struct ChildRun
{
    std::filesystem::path folder;
    bool ended = false;
    std::string result;
    // The exit code the child must end with by itself. A sanitizer's report ends it with another code (the address
    // and leak checkers' 1, undefined behaviour halting with it too), so that the case fails on it.
    int expectedExit = 0;
};

// Fails the case unless the child ended by itself with `expected`, naming how it ended.
inline void ExpectChildEnded(int status, int expected)
{
    if (WIFEXITED(status))
    {
        const int code = WEXITSTATUS(status);
        EXPECT_EQ(code, expected) << "the client child ended with exit code " << code
                                  << ": a sanitizer's report or the child's own words are in its output above";
    }
    else
    {
        const int number = WIFSIGNALED(status) ? WTERMSIG(status) : -1;
        ADD_FAILURE() << "the client child ended by signal " << number << ": its output above shows where";
    }
}

// Runs the child in run.folder (with `again`, as a start of a folder that has its administrator: it logs in instead
// of registering) and reads what it noted; a child still running after `limit` is killed. A child that ended by
// itself with another code than run.expectedExit, or by a signal, fails the case.
inline void RunChild(ChildRun& run, std::chrono::seconds limit, bool again);

// Lays out a fresh folder as the build does, runs the child in it and reads what it noted. `pattern` is a
// mkdtemp pattern; `prepare`, when given, changes the laid-out folder before the child starts.
inline void RunInFreshFolder(std::string pattern, ChildRun& run,
                             const std::function<void(const std::filesystem::path&)>& prepare = {},
                             std::chrono::seconds limit = std::chrono::seconds(150))
{
    namespace fs = std::filesystem;
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    run.folder = fs::path(pattern);
    const fs::path bin = fs::read_symlink("/proc/self/exe").parent_path() / ".." / "bin";
    for (const char* name : {"Plugin.xml", "SimSite.xml", "SimDevicePlugin.so", "SimQueltPlugin.so", "ModulePlugin.so",
                             "checkport.bat", "maintain", "plugins"})
    {
        ASSERT_TRUE(fs::exists(bin / name)) << name;
        fs::copy(bin / name, run.folder / name, fs::copy_options::recursive);
    }
    if (prepare)
    {
        prepare(run.folder);
    }
    fs::create_directories(run.folder / "runtime");
    fs::permissions(run.folder / "runtime", fs::perms::owner_all, fs::perm_options::replace);
    fs::create_directories(run.folder / "config");
    fs::create_directories(run.folder / "tmp");
    RunChild(run, limit, false);
}

// The child again in the folder of an earlier run: the client started a second time, which logs in as "chief".
inline void RunAgain(ChildRun& run, std::chrono::seconds limit = std::chrono::seconds(150))
{
    run.ended = false;
    run.result.clear();
    std::filesystem::remove(run.folder / "result.txt");
    RunChild(run, limit, true);
}

inline void RunChild(ChildRun& run, std::chrono::seconds limit, bool again)
{
    namespace fs = std::filesystem;
    // The client's private folders for the single-instance lock and the settings store, in this process's
    // environment, which the child inherits. Its temporary folder keys the exit channel's and the stream server's
    // segments apart from other clients on the machine.
    ASSERT_EQ(setenv("XDG_RUNTIME_DIR", (run.folder / "runtime").c_str(), 1), 0);
    ASSERT_EQ(setenv("XDG_CONFIG_HOME", (run.folder / "config").c_str(), 1), 0);
    const char* ownTemporary = getenv("TMPDIR");
    const std::optional<std::string> temporary =
        ownTemporary != nullptr ? std::optional<std::string>(ownTemporary) : std::nullopt;
    ASSERT_EQ(setenv("TMPDIR", (run.folder / "tmp").c_str(), 1), 0);
    ASSERT_EQ(setenv(kClientWaitVariable, kClientLongestWaitMs, 1), 0);
    std::string self = fs::read_symlink("/proc/self/exe").string();
    std::string folderArgument = "--folder=" + run.folder.string() + "/";
    std::string againArgument = "--again";
    char* argv[] = {self.data(), folderArgument.data(), again ? againArgument.data() : nullptr, nullptr};
    pid_t child = -1;
    const int spawned = posix_spawn(&child, argv[0], nullptr, nullptr, argv, environ);
    // Only the child keys its segments by the folder and has its waits bound: this process's temporary files stay
    // where they were, and its own waits are as long as asked.
    unsetenv(kClientWaitVariable);
    if (temporary)
    {
        setenv("TMPDIR", temporary->c_str(), 1);
    }
    else
    {
        unsetenv("TMPDIR");
    }
    ASSERT_EQ(spawned, 0);
    int status = 0;
    run.ended = WaitFor([&]() { return waitpid(child, &status, WNOHANG) == child; }, limit);
    if (!run.ended)
    {
        // Killed here: the case's own check of run.ended fails it.
        kill(child, SIGKILL);
        waitpid(child, &status, 0);
    }
    else
    {
        ExpectChildEnded(status, run.expectedExit);
    }
    // A killed or crashed child leaves its segments behind.
    RemoveLeftoverSegments(run.folder / "tmp");
    std::ifstream in(run.folder / "result.txt");
    run.result.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void Register(QDialog& dialog)
{
    auto* name = dialog.findChild<QLineEdit*>("m_pEditUserName");
    auto* password = dialog.findChild<QLineEdit*>("pPassword");
    auto* again = dialog.findChild<QLineEdit*>("pVerPassword");
    if (name == nullptr || password == nullptr || again == nullptr)
    {
        // Another window came before the registration: the child ends at once, naming it, for the case to fail on.
        QStringList texts;
        for (const QLabel* label : dialog.findChildren<QLabel*>())
        {
            texts << label->text();
        }
        std::fprintf(stderr, "a %s \"%s\" came where the registration was expected: %s\n",
                     dialog.metaObject()->className(), qPrintable(dialog.windowTitle()),
                     qPrintable(texts.join(QStringLiteral(" | "))));
        std::fflush(stderr);
        std::_Exit(3);
    }
    name->setText("chief");
    password->setText("Chief#2024");
    again->setText("Chief#2024");
}

// The login window of a folder whose administrator Register made.
inline void LogIn(QDialog& dialog)
{
    auto* name = dialog.findChild<QComboBox*>("pUserComboBox");
    auto* password = dialog.findChild<QLineEdit*>("pPassword");
    if (name == nullptr || password == nullptr)
    {
        std::fprintf(stderr, "a %s \"%s\" came where the login was expected\n", dialog.metaObject()->className(),
                     qPrintable(dialog.windowTitle()));
        std::fflush(stderr);
        std::_Exit(3);
    }
    name->setEditText("chief");
    password->setText("Chief#2024");
}

// Whether the child runs as the client's second start in its folder (RunAgain).
inline bool& Again()
{
    static bool again = false;
    return again;
}

// The test executable's main: the child runs the client with `walk` started from its event loop, the parent
// runs the tests.
inline int Main(int argc, char** argv, void (*walk)())
{
    for (int i = 1; i < argc; ++i)
    {
        const std::string argument = argv[i];
        if (argument.rfind("--folder=", 0) == 0)
        {
            Folder() = argument.substr(9);
            Again() = i + 1 < argc && std::string(argv[i + 1]) == "--again";
            OxelGUIToolkit::SetTargetPath(QString::fromStdString(Folder()));
            OxelGUIToolkitSim::PushAction(Again() ? LogIn : Register);
            OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Confirm);
            qAddPreRoutine(walk);
            char* clientArgv[] = {argv[0], nullptr};
            return TesselClientMain(1, clientArgv);
        }
    }
    ::testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
} // namespace tessel::test::ClientPath
