// Whole runs of the client, each in a process of its own on a fresh application folder: a first start that
// registers, shows the splash and the main window and quits, and the starts that end before the main window.

#include "tests/ui/OxelApplication/StartupChild.h"

#include "tests/support/ClientWaits.h"
#include "tests/support/ScopeGuard.h"
#include "tests/support/Wait.h"

#include <QtGui/QColor>
#include <QtGui/QFont>
#include <QtGui/QImage>

#include <sqlite3.h>

#include <gmock/gmock.h>

#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <numeric>
#include <optional>
#include <regex>
#include <string>
#include <utility>
#include <vector>

extern char** environ;

namespace tessel::test
{
namespace
{
using namespace startup;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using ::testing::StartsWith;

namespace fs = std::filesystem;

const std::vector<std::string> kStartLines = {
    "InitLibxml2 Success.",
    "InitLibraryPath Success.",
    "LoadFont Success.",
    "LoadConfigFile Success.",
    "LoadSkin Success.",
    "LoadStyle Success.",
    "InitGuiToolKit Success.",
    "InitDatabase Success.",
    "InitLogical Success.",
    "ShowLogin Success.",
    "Init Base Success.",
    "CSystemStatusMonitor Create Instance.",
    "InitPlugin Success.",
    "InitKelvaServer Success.",
    "InitGui Success.",
    "InitRemoteConfig Success.",
    "InitFullScreenLockWidget Success.",
};

const std::vector<std::string> kUnInitLines = {
    "UninitRemoteConfig Success.", "UninitGui Success.",    "UninitWebServer Success.",   "UninitBase Success.",
    "UninitNginx Success.",        "UninitPlugin Success.", "UnintStreamServer Success.",
};

const std::vector<std::string> kReleaseLines = {"UnititLogical Success.", "UninitLibxml2 Success."};

// Where the build has the matrix's used folder made once for all of its entries; an entry run without it makes its
// own.
constexpr char kMatrixUsedFolder[] = "TESSEL_MATRIX_USED";

struct JournalEntry
{
    std::string name;
    std::string args;
};

std::vector<std::string> ReadLines(const fs::path& path)
{
    std::vector<std::string> lines;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);)
    {
        lines.push_back(line);
    }
    return lines;
}

fs::path ExecutableFolder()
{
    return fs::read_symlink("/proc/self/exe").parent_path();
}

// A client run of the test executable in its own process, on its own folder.
// A file's bytes in one read: the folders hold plug-ins of tens of megabytes and padded files of 50 MB,
// which a character-wise read takes seconds for under the sanitizers.
std::string ReadWhole(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in)
    {
        return std::string();
    }
    std::string bytes(static_cast<std::size_t>(std::max<std::streamoff>(in.tellg(), 0)), '\0');
    in.seekg(0);
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<std::size_t>(std::max<std::streamsize>(in.gcount(), 0)));
    return bytes;
}

class StartupRunTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/tessel_startup_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_folder = fs::path(pattern);
        const fs::path bin = ExecutableFolder() / ".." / "bin";
        for (const char* name : {"Plugin.xml", "SimSite.xml", "SimDevicePlugin.so", "SimQueltPlugin.so",
                                 "ModulePlugin.so", "checkport.bat", "maintain", "plugins"})
        {
            ASSERT_TRUE(fs::exists(bin / name)) << name;
            fs::copy(bin / name, m_folder / name, fs::copy_options::recursive);
        }
        // Private folders for the single-instance lock and the settings store: nothing of another run is seen.
        fs::create_directories(m_folder / "runtime");
        fs::permissions(m_folder / "runtime", fs::perms::owner_all, fs::perm_options::replace);
        fs::create_directories(m_folder / "config");
    }

    void TearDown() override
    {
        std::error_code ignored;
        fs::remove_all(m_folder, ignored);
    }

    std::string Folder() const { return m_folder.string() + "/"; }

    // Starts the executable with the scenario on the test's folder (or the one given); the environment is the
    // test's with the overrides.
    pid_t Start(const std::string& scenario, const std::map<std::string, std::string>& overrides = {},
                const fs::path& folder = fs::path())
    {
        const fs::path& at = folder.empty() ? m_folder : folder;
        std::map<std::string, std::string> variables = overrides;
        variables.emplace("XDG_RUNTIME_DIR", (at / "runtime").string());
        variables.emplace("XDG_CONFIG_HOME", (at / "config").string());
        variables.emplace(tessel::test::kClientWaitVariable, tessel::test::kClientLongestWaitMs);
        std::vector<std::string> environment;
        for (char** entry = environ; *entry != nullptr; ++entry)
        {
            const std::string text(*entry);
            if (variables.count(text.substr(0, text.find('='))) == 0)
            {
                environment.push_back(text);
            }
        }
        for (const auto& [name, value] : variables)
        {
            environment.push_back(name + "=" + value);
        }
        std::vector<std::string> arguments = {fs::read_symlink("/proc/self/exe").string(), "--scenario=" + scenario,
                                              "--folder=" + at.string() + "/"};
        std::vector<char*> argv;
        for (std::string& argument : arguments)
        {
            argv.push_back(argument.data());
        }
        argv.push_back(nullptr);
        std::vector<char*> envp;
        for (std::string& entry : environment)
        {
            envp.push_back(entry.data());
        }
        envp.push_back(nullptr);
        pid_t child = -1;
        EXPECT_EQ(posix_spawn(&child, argv[0], nullptr, nullptr, argv.data(), envp.data()), 0);
        return child;
    }

    // The exit status of the process, or -1 when it did not end within the limit (it is then killed). A run takes
    // seconds alone, but a dozen clients starting at once under the sanitizers, their databases synced to a busy
    // disk, have been seen to take twenty times as long: the limit only catches a hang.
    static int Finish(pid_t child)
    {
        std::optional<int> status;
        if (!WaitFor([&]() { return (status = Ended(child)).has_value(); }, kRunLimit))
        {
            kill(child, SIGKILL);
            waitpid(child, nullptr, 0);
            return -1;
        }
        return *status;
    }

    static constexpr std::chrono::seconds kRunLimit{300};

    // Finish's status of a process that has ended; nothing while it runs.
    static std::optional<int> Ended(pid_t child)
    {
        int status = 0;
        if (waitpid(child, &status, WNOHANG) != child)
        {
            return std::nullopt;
        }
        return WIFEXITED(status) ? WEXITSTATUS(status) : 1000 + WTERMSIG(status);
    }

    int Run(const std::string& scenario, const std::map<std::string, std::string>& overrides = {})
    {
        return Finish(Start(scenario, overrides));
    }

    // The start-up and shut-down lines, in order.
    std::vector<std::string> StepLines() const
    {
        std::vector<std::string> lines;
        for (const std::string& line : ReadLines(m_folder / kLogFile))
        {
            const std::string prefix = "INFO|Startup|";
            if (line.compare(0, prefix.size(), prefix) == 0)
            {
                lines.push_back(line.substr(prefix.size()));
            }
        }
        return lines;
    }

    std::vector<JournalEntry> Journal(const fs::path& folder = fs::path()) const
    {
        std::vector<JournalEntry> entries;
        for (const std::string& line : ReadLines((folder.empty() ? m_folder : folder) / kJournalFile))
        {
            const std::size_t bar = line.find('|');
            entries.push_back({line.substr(0, bar), bar == std::string::npos ? "" : line.substr(bar + 1)});
        }
        return entries;
    }

    // What the start-up showed. The demo's first alarms may come in before a slow run quits, and their mail
    // linkage then says once that no mail server is set up: that notice is the alarms', not the start-up's.
    std::vector<std::string> Shown(const fs::path& folder = fs::path()) const
    {
        std::vector<std::string> shown = ReadLines((folder.empty() ? m_folder : folder) / kShownFile);
        shown.erase(std::remove(shown.begin(), shown.end(),
                                "3||Email linkage: no mail server is set up, alarm emails are not sent."),
                    shown.end());
        return shown;
    }

    std::string ReadFile(const std::string& relative) const { return ReadWhole(m_folder / relative); }

    // The settings store of the organisation, as the client's platform keeps it.
    fs::path SettingsFile() const { return m_folder / "config" / "TesselKelva.conf"; }
    void RequestReset() const { std::ofstream(SettingsFile()) << "[General]\nRestoreDefaultPara=true\n"; }
    bool ResetRequested() const
    {
        const std::vector<std::string> lines = ReadLines(SettingsFile());
        return std::find(lines.begin(), lines.end(), "RestoreDefaultPara=true") != lines.end();
    }

    // The matrix's used folder, made in the test's folder: the shipped logging configuration as an installed client
    // has it, a first start that registers the administrator with automatic login and imports the demo site, and a
    // configuration file of the operator's.
    void MakeUsedFolder(const fs::path& temporary)
    {
        fs::copy(ExecutableFolder() / ".." / "bin" / "client.log4cxx.properties", m_folder);
        ASSERT_EQ(Run(kFirstStartWithAutoLogin, {{"TMPDIR", temporary.string()}}), 0);
        std::ofstream(m_folder / "config2.xml") << "<Config><EP_SOLUTION>0</EP_SOLUTION></Config>\n";
    }

    fs::path m_folder;
};

int Count(const std::vector<JournalEntry>& journal, const std::string& name)
{
    return static_cast<int>(
        std::count_if(journal.begin(), journal.end(), [&](const JournalEntry& entry) { return entry.name == name; }));
}

// The arguments of the name's first entry; "(none)" without one.
std::string ArgsOf(const std::vector<JournalEntry>& journal, const std::string& name)
{
    const auto found = std::find_if(journal.begin(), journal.end(),
                                    [&](const JournalEntry& entry) { return entry.name == name; });
    return found == journal.end() ? std::string("(none)") : found->args;
}

// Positions of the names' first entries at or after the previous one's; -1 for a name not found in order.
std::vector<int> InOrder(const std::vector<JournalEntry>& journal, const std::vector<std::string>& names)
{
    std::vector<int> positions;
    std::size_t from = 0;
    for (const std::string& name : names)
    {
        auto found = std::find_if(journal.begin() + static_cast<long>(std::min(from, journal.size())), journal.end(),
                                  [&](const JournalEntry& entry) { return entry.name == name; });
        positions.push_back(found == journal.end() ? -1 : static_cast<int>(found - journal.begin()));
        from = found == journal.end() ? journal.size() : static_cast<std::size_t>(found - journal.begin()) + 1;
    }
    return positions;
}

std::vector<std::string> Missing(const std::vector<JournalEntry>& journal, const std::vector<std::string>& names)
{
    std::vector<std::string> missing;
    const std::vector<int> positions = InOrder(journal, names);
    for (std::size_t i = 0; i < names.size(); ++i)
    {
        if (positions[i] < 0)
        {
            missing.push_back(names[i]);
        }
    }
    return missing;
}

// The splash texts: "text, alignment, colour" with the text possibly holding commas.
struct SplashMessage
{
    std::string text;
    std::string alignment;
    std::string colour;
};

std::vector<SplashMessage> SplashMessages(const std::vector<JournalEntry>& journal)
{
    std::vector<SplashMessage> messages;
    for (const JournalEntry& entry : journal)
    {
        if (entry.name != "SetMessageInfo")
        {
            continue;
        }
        const std::size_t colour = entry.args.rfind(", ");
        const std::size_t alignment = entry.args.rfind(", ", colour - 1);
        messages.push_back({entry.args.substr(0, alignment), entry.args.substr(alignment + 2, colour - alignment - 2),
                            entry.args.substr(colour + 2)});
    }
    return messages;
}

int NonBlackPixels(const QImage& image)
{
    int count = 0;
    for (int y = 0; y < image.height(); y += 4)
    {
        for (int x = 0; x < image.width(); x += 4)
        {
            count += image.pixelColor(x, y).lightness() > 40 ? 1 : 0;
        }
    }
    return count * 16;
}

TEST_F(StartupRunTest, AFirstStartRegistersShowsTheSplashAndTheMainWindowAndQuitsCleanly)
{
    ASSERT_EQ(Run(kGolden), 0);

    std::vector<std::string> expected = kStartLines;
    expected.insert(expected.end(), kUnInitLines.begin(), kUnInitLines.end());
    // The test's own second UnInit after the quit's: the same lines, nothing done twice (below).
    expected.insert(expected.end(), kUnInitLines.begin(), kUnInitLines.end());
    std::vector<std::string> lines = StepLines();
    // The release lines come after main shut the logger down: the logger's affair whether they arrive.
    if (lines.size() == expected.size() + kReleaseLines.size())
    {
        expected.insert(expected.end(), kReleaseLines.begin(), kReleaseLines.end());
    }
    EXPECT_THAT(lines, ElementsAreArray(expected));

    const std::vector<JournalEntry> journal = Journal();
    EXPECT_THAT(
        Missing(journal, {"LoadConfigXml", "CDBCheckOperation::Exec", "DAXO_Init", "InitPendra", "SetMessageInfo",
                          "CMessageLoopForNotify.Start", "CMessageLoopForCleanup.Start", "CMessageLoopForNetSDK.Start",
                          "InitController",
                          // The demo site's plug-in logs its devices in.
                          "DAXO_Login_V30", "InitRekmo", "InitAlarmListener", "WriteLog", "SetDumpParam",
                          "StartListenAlarm", "GantrelHandleCacheEvents", "Test.MainWindowShown", "UninitRemoteConfig",
                          "CMessageLoopForNotify.Stop", "CMessageLoopForCleanup.Stop", "CMessageLoopForNetSDK.Stop",
                          "UninitAlarmListener", "Test.SecondUnInit", "UninitController", "Test.FacadeDestroyed",
                          "Test.DataHubDestroyed", "UninitPendra", "UninitRekmo", "DAXO_Cleanup"}),
        IsEmpty());
    // The wait cursor is gone once the main window shows; a second InitPlugin started nothing.
    const auto shown = std::find_if(journal.begin(), journal.end(),
                                    [](const JournalEntry& entry) { return entry.name == "Test.MainWindowShown"; });
    ASSERT_NE(shown, journal.end());
    EXPECT_EQ(shown->args, "0");
    // The application object's own settings: Arial at 12 points without kerning, sans serif preferring
    // antialiasing; the plug-in folder beside the executable searched; closing the last window never ends the
    // process by itself.
    EXPECT_EQ(ArgsOf(journal, "Test.Font"), "Arial, 12, 0, " + std::to_string(QFont::SansSerif) + ", " +
                                                  std::to_string(QFont::PreferAntialias));
    EXPECT_EQ(ArgsOf(journal, "Test.Shell"), "1, 0");
    EXPECT_EQ(Count(journal, "InitController"), 1);
    EXPECT_EQ(Count(journal, "InitAlarmListener"), 1);
    EXPECT_EQ(Count(journal, "InitRekmo"), 1);
    // The start-up filled the alarm texts, in the language it started with.
    const auto texts = std::find_if(journal.begin(), journal.end(),
                                    [](const JournalEntry& entry) { return entry.name == "Test.AlarmTexts"; });
    ASSERT_NE(texts, journal.end());
    EXPECT_EQ(texts->args, "Area Alarm");
    // The demo site's device manager and the stream-server delegate reach the alarm listener.
    const auto listener = std::find_if(journal.begin(), journal.end(),
                                       [](const JournalEntry& entry) { return entry.name == "InitAlarmListener"; });
    ASSERT_NE(listener, journal.end());
    EXPECT_EQ(listener->args.substr(0, 4), "1, 1");
    // Stopped once each, though UnInit ran twice and the destructor after it.
    for (const char* name : {"CMessageLoopForNotify.Stop", "CMessageLoopForCleanup.Stop", "CMessageLoopForNetSDK.Stop",
                             "UninitAlarmListener", "UninitController", "UninitPendra", "UninitRekmo", "DAXO_Cleanup"})
    {
        EXPECT_EQ(Count(journal, name), 1) << name;
    }

    const std::vector<SplashMessage> messages = SplashMessages(journal);
    ASSERT_GE(messages.size(), 3u);
    EXPECT_EQ(messages.front().text, "Initializing parameters,Please wait...");
    EXPECT_EQ(messages.back().text, "Closing Tessel...");
    const std::vector<std::pair<int, int>> ranges = {{1, 5},   {7, 39},  {41, 44}, {46, 59}, {61, 69},
                                                     {71, 74}, {75, 89}, {91, 94}, {95, 98}, {100, 100}};
    std::vector<int> figures;
    const std::regex figure(R"(^Initializing parameters,Please wait\.\.\.\((\d+)%\)$)");
    for (const SplashMessage& message : messages)
    {
        EXPECT_EQ(message.alignment, "68"); // centred at the bottom
        EXPECT_EQ(message.colour, "#000000");
        std::smatch match;
        if (std::regex_match(message.text, match, figure))
        {
            figures.push_back(std::stoi(match[1]));
        }
    }
    ASSERT_EQ(figures.size(), ranges.size());
    for (std::size_t i = 0; i < figures.size(); ++i)
    {
        EXPECT_GE(figures[i], ranges[i].first) << i;
        EXPECT_LE(figures[i], ranges[i].second) << i;
        if (i > 0)
        {
            EXPECT_GT(figures[i], figures[i - 1]) << i;
        }
    }

    // Registration, then the quit question that closes the run: no other dialog or message came up.
    EXPECT_THAT(Shown(), ElementsAreArray({"0|Register Administrator|", "0|Exit|"}));
    // A fresh installation has no layout folder: it is made with the empty layout.
    EXPECT_EQ(ReadFile("WidgetLayout/CustomWidgetLayout.xml"), "<Config/>");

    const QImage splash(QString::fromStdString(Folder() + "splash.png"));
    ASSERT_FALSE(splash.isNull());
    EXPECT_GT(NonBlackPixels(splash), 200 * 100);
    // The main window (its least form) covers 1024 x 768 of the black screen.
    const QImage main(QString::fromStdString(Folder() + "main.png"));
    ASSERT_FALSE(main.isNull());
    EXPECT_GT(NonBlackPixels(main), 1000 * 700);
}

TEST_F(StartupRunTest, ALaterStartWithAutomaticLoginGoesToTheMainWindowWithoutAWindowBefore)
{
    ASSERT_EQ(Run(kFirstStartWithAutoLogin), 0);
    ASSERT_EQ(Run(kLaterStart), 0);

    // Only the quit question that closes the run.
    EXPECT_THAT(Shown(), ElementsAreArray({"0|Exit|"}));
    const std::vector<std::string> lines = StepLines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "ShowLogin Success."), lines.end());
    EXPECT_EQ(Count(Journal(), "Test.MainWindowShown"), 1);
}

// Asked for by its variable, the start-up probe writes when it began and each window's first paint, once per window,
// in time order: the splash screen's before the main window's.
TEST_F(StartupRunTest, TheStartUpProbeAskedForRecordsEachWindowsFirstPaintOnce)
{
    const std::string probe = Folder() + "probe";
    ASSERT_EQ(Run(kGolden, {{"TESSEL_STARTUP_PROBE", probe}}), 0);
    const std::vector<std::string> lines = ReadLines(probe);
    ASSERT_FALSE(lines.empty());
    EXPECT_THAT(lines.front(), ::testing::EndsWith(" start -"));
    const std::regex entry(R"(^(\d+) (start|paint|held) (.+)$)");
    std::map<std::string, int> paints;
    std::map<std::string, long long> firstPaint;
    long long previous = 0;
    for (const std::string& line : lines)
    {
        std::smatch match;
        ASSERT_TRUE(std::regex_match(line, match, entry)) << line;
        const long long at = std::stoll(match[1]);
        if (match[2] != "held")
        {
            EXPECT_GE(at, previous) << line;
            previous = at;
        }
        if (match[2] == "paint")
        {
            ++paints[match[3]];
            firstPaint.emplace(match[3], at);
        }
    }
    for (const auto& [window, count] : paints)
    {
        EXPECT_EQ(count, 1) << window;
    }
    ASSERT_EQ(paints.count("Tessel::CMainWindow"), 1u) << ::testing::PrintToString(lines);
    const auto splash = std::find_if(paints.begin(), paints.end(), [](const auto& paint)
                                     { return paint.first.find("SplashScreen") != std::string::npos; });
    ASSERT_NE(splash, paints.end()) << ::testing::PrintToString(lines);
    EXPECT_LT(firstPaint[splash->first], firstPaint["Tessel::CMainWindow"]);
}

TEST_F(StartupRunTest, ARequestedResetRemovesTheDatabasesOnceAndForgetsTheRequest)
{
    RequestReset();
    std::ofstream(m_folder / "Entity") << "earlier";
    std::ofstream(m_folder / "System") << "earlier";

    EXPECT_EQ(Run(kLoginCancelled), 255);

    EXPECT_FALSE(ResetRequested());
    // The check made them anew.
    EXPECT_EQ(ReadFile("Entity").substr(0, 15), "SQLite format 3");
    EXPECT_EQ(ReadFile("System").substr(0, 15), "SQLite format 3");
    // The reset's notice (its text is empty), then the registration.
    EXPECT_THAT(Shown(), ElementsAreArray({"3||", "0|Register Administrator|"}));
}

// A client killed while it exported or imported left plain copies of the databases in its own temporary folder: the
// next start removes them before anything else.
TEST_F(StartupRunTest, WhatAKilledExportOrImportLeftIsRemovedAtTheNextStart)
{
    fs::create_directories(m_folder / "Temp" / "a.zip.1234");
    std::ofstream(m_folder / "Temp" / "a.zip.1234" / "Entity") << "a copy";
    std::ofstream(m_folder / "Temp" / "a.zip.1234.zip") << "part of an archive";
    fs::create_directories(m_folder / "Temp" / "in.zip.99" / "extracted");
    std::ofstream(m_folder / "Temp" / "in.zip.99" / "extracted" / "System") << "a copy";

    EXPECT_EQ(Run(kLoginCancelled), 255);

    EXPECT_FALSE(fs::exists(m_folder / "Temp"));
}

TEST_F(StartupRunTest, AResetThatLeftADatabaseBehindIsAskedForAgainAtTheNextStart)
{
    RequestReset();
    fs::create_directories(m_folder / "Entity" / "kept");

    EXPECT_EQ(Run(kLoginCancelled), 255);

    EXPECT_TRUE(ResetRequested());
    const std::vector<std::string> log = ReadLines(m_folder / kLogFile);
    EXPECT_NE(
        std::find_if(log.begin(), log.end(),
                     [](const std::string& line)
                     { return line.rfind("WARN|DBOperation|RevertDefaultDB, Failed to remove file error", 0) == 0; }),
        log.end());
    const std::vector<std::string> lines = StepLines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "InitDatabase Failed."), lines.end());
}

struct FailedStart
{
    const char* scenario;
    const char* lastStepLine; // the last start-up line before the shut-down
    const char* notReached;   // a call that a later step would have made
    const char* shown;        // what the operator saw, "" for nothing
    std::map<std::string, std::string> environment;
};

class FailedStartTest : public StartupRunTest, public ::testing::WithParamInterface<FailedStart>
{
};

TEST_P(FailedStartTest, EndsWithMinusOneAfterTheShutDownAndBuildsNoMainWindow)
{
    const FailedStart& row = GetParam();
    pid_t holder = -1;
    CScopeGuard release(
        [&]()
        {
            if (holder > 0)
            {
                std::ofstream(Folder() + kHolderReleaseFile).put('\n');
                (void)Finish(holder);
            }
        });
    if (std::string(row.scenario) == kSecondInstance)
    {
        holder = Start(kHolder, {{"QT_QPA_PLATFORM", "offscreen"}});
        ASSERT_TRUE(WaitFor([&]() { return fs::exists(m_folder / kHolderReadyFile); }, std::chrono::seconds(60)));
    }
    if (std::string(row.scenario) == kDatabaseFails)
    {
        // A folder where the database should be: it cannot be opened.
        fs::create_directories(m_folder / "Entity");
    }

    EXPECT_EQ(Run(row.scenario, row.environment), 255);

    const std::vector<std::string> lines = StepLines();
    const auto last = std::find(lines.begin(), lines.end(), row.lastStepLine);
    ASSERT_NE(last, lines.end());
    std::vector<std::string> after(last + 1, lines.end());
    std::vector<std::string> expected = kUnInitLines;
    expected.insert(expected.end(), kReleaseLines.begin(), kReleaseLines.end());
    EXPECT_THAT(after, ElementsAreArray(expected));

    const std::vector<JournalEntry> journal = Journal();
    EXPECT_EQ(Count(journal, row.notReached), 0);
    for (const char* name : {"SetDumpParam", "StartListenAlarm", "GantrelHandleCacheEvents", "InitController"})
    {
        EXPECT_EQ(Count(journal, name), 0) << name;
    }
    if (*row.shown == '\0')
    {
        EXPECT_THAT(Shown(), IsEmpty());
    }
    else
    {
        // Messages that name a file or folder go on after the fixed start.
        EXPECT_THAT(Shown(), ElementsAre(StartsWith(row.shown)));
    }
}

// Kinds as the toolkit's record numbers them: 0 dialog, 1 question, 2 message.
INSTANTIATE_TEST_SUITE_P(
    Rows, FailedStartTest,
    ::testing::Values(
        FailedStart{kSecondInstance,
                    "InitGuiToolKit Success.",
                    "CDBCheckOperation::Exec",
                    "2|Tessel|Client is already running.",
                    {}},
        FailedStart{kSmallScreen,
                    "InitGuiToolKit Success.",
                    "CDBCheckOperation::Exec",
                    "1|Tessel|Display resolution less than 1024*768,are you sure to start the program?",
                    {{"QT_QPA_PLATFORM", "offscreen"}}},
        FailedStart{kDatabaseFails,
                    "InitDatabase Failed.",
                    "DAXO_Init",
                    "2|Tessel|The databases cannot be used, so the client ends.\\nFailed to open database "
                    "Entity.",
                    {}},
        FailedStart{kDeviceLibraryRefuses,
                    "InitLogical Failed.",
                    "SetMessageInfo",
                    "2|Tessel|The client's services could not be started, so the client ends.",
                    {}},
        FailedStart{kLoginCancelled, "ShowLogin Failed.", "SetMessageInfo", "0|Register Administrator|", {}}),
    [](const ::testing::TestParamInfo<FailedStart>& info)
    {
        std::string name = info.param.scenario;
        name.erase(std::remove(name.begin(), name.end(), '-'), name.end());
        return name;
    });

// The start-up file matrix: a used folder (administrator registered with automatic login, the demo site
// imported, a window layout saved), then one file at a time made unusable, and the client started again.
// Every run ends with the main window or with a message naming the file, within the time limit, and
// nothing the operator had is lost: the damaged file is kept (in place or under maintain/), every other
// file is as it was, and no database table of another file lost rows.
enum class Damage
{
    Empty,
    Half,
    Random,
    Deep,
    Huge,
    Unreadable
};

const char* NameOf(Damage damage)
{
    switch (damage)
    {
    case Damage::Empty:
        return "empty";
    case Damage::Half:
        return "half";
    case Damage::Random:
        return "random";
    case Damage::Deep:
        return "deep";
    case Damage::Huge:
        return "huge";
    case Damage::Unreadable:
        return "unreadable";
    }
    return "";
}

struct MatrixFile
{
    const char* name;
    bool xml;
    bool database;
    // What a notice after login names when the file is cut, random or nested deep (a device store by the devices
    // its plug-in then cannot offer); empty: none asked.
    const char* notice;
};

// Files that every start of the client writes again (the window layout at exit, the configuration) and
// logs; the others must come out of a run as they went in.
const std::vector<std::string> kRewrittenEachRun = {"Setup.xml", "ClientRestore.xml", "journal.txt", "log.txt",
                                                    "shown.txt", "main.png",          "splash.png",  "log/client.log"};

std::string Damaged(const std::string& original, Damage damage, bool xml)
{
    switch (damage)
    {
    case Damage::Empty:
        return std::string();
    case Damage::Half:
        return original.substr(0, original.size() / 2);
    case Damage::Random:
    {
        std::string bytes(std::max<std::size_t>(original.size(), 4096), '\0');
        unsigned int state = 12345u;
        for (char& byte : bytes)
        {
            state = state * 1103515245u + 12345u;
            byte = static_cast<char>(state >> 16);
        }
        return bytes;
    }
    case Damage::Deep:
    {
        std::string text = "<?xml version=\"1.0\"?>";
        for (int i = 0; i < 200000; ++i)
        {
            text += "<a>";
        }
        for (int i = 0; i < 200000; ++i)
        {
            text += "</a>";
        }
        return text;
    }
    case Damage::Huge:
    {
        // The content kept, padded to about 50 MB: white space for XML, zero bytes after a database.
        std::string text = original;
        const std::size_t pad = 50u * 1024u * 1024u;
        if (xml)
        {
            const std::size_t close = text.rfind("</");
            text.insert(close == std::string::npos ? text.size() : close, std::string(pad, ' '));
        }
        else
        {
            text.append(pad, '\0');
        }
        return text;
    }
    case Damage::Unreadable:
        return original;
    }
    return original;
}

// Row counts per table of a database file; empty when it cannot be read.
std::map<std::string, long long> TableRows(const fs::path& path)
{
    std::map<std::string, long long> rows;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
    {
        sqlite3_close(db);
        return rows;
    }
    std::vector<std::string> tables;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master WHERE type='table'", -1, &statement, nullptr) ==
        SQLITE_OK)
    {
        while (sqlite3_step(statement) == SQLITE_ROW)
        {
            tables.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
        }
    }
    sqlite3_finalize(statement);
    for (const std::string& table : tables)
    {
        const std::string sql = "SELECT COUNT(*) FROM \"" + table + "\"";
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW)
        {
            rows[table] = sqlite3_column_int64(statement, 0);
        }
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return rows;
}

class StartupMatrixTest : public StartupRunTest, public ::testing::WithParamInterface<MatrixFile>
{
protected:
    std::map<std::string, std::string> Files(const fs::path& folder) const
    {
        std::map<std::string, std::string> files;
        for (const auto& entry : fs::recursive_directory_iterator(folder))
        {
            const std::string relative = fs::relative(entry.path(), folder).string();
            if (entry.is_regular_file() && relative.rfind("plugins/", 0) != 0 && relative.rfind("runtime/", 0) != 0)
            {
                files[relative] = ReadWhole(entry.path());
            }
        }
        return files;
    }

    // A copy of the used folder for one damaged run, without what an earlier run left for the test to read.
    static void CopyUsed(const fs::path& used, const fs::path& folder)
    {
        fs::remove_all(folder);
        fs::copy(used, folder, fs::copy_options::recursive);
        for (const char* name : {kLogFile, kJournalFile, kShownFile})
        {
            fs::remove(folder / name);
        }
    }
};

// One damaged start: its own copy of the used folder and its own temporary folder, so that the runs of a file
// go side by side.
struct DamagedRun
{
    Damage damage;
    fs::path folder;
    fs::path temporary;
    std::string content;
    pid_t child = -1;
    std::chrono::steady_clock::time_point started{};
    int result = -1;
};

// Damaged starts that run at once: every damage of a file, so that the entry lasts about one start. Each is a
// client under the sanitizers (about 1.5 GB); the build runs only one entry at once.
constexpr std::size_t kRunsAtOnce = 6;

TEST_P(StartupMatrixTest, EveryDamageEndsInTheMainWindowOrAMessageAndLosesNothing)
{
    const MatrixFile& file = GetParam();
    // A temporary folder of its own keys the exit channel apart from other runs: the entries run side by side.
    const fs::path temporary = m_folder.string() + "-tmp";
    fs::create_directories(temporary);
    std::vector<DamagedRun> runs;
    const fs::path used = m_folder.string() + "-used";
    CScopeGuard removeFolders(
        [&]()
        {
            std::error_code ignored;
            for (DamagedRun& run : runs)
            {
                // Left running only when a check has failed: its result no longer counts, and waiting out each
                // one's own limit in turn would hold the entry many minutes.
                if (run.child > 0)
                {
                    kill(run.child, SIGKILL);
                    waitpid(run.child, nullptr, 0);
                }
                fs::permissions(run.folder / file.name, fs::perms::owner_read | fs::perms::owner_write,
                                fs::perm_options::replace, ignored);
                fs::remove_all(run.folder, ignored);
                fs::remove_all(run.temporary, ignored);
            }
            fs::remove_all(used, ignored);
            fs::remove_all(temporary, ignored);
        });
    fs::remove_all(used);
    const char* const shared = std::getenv(kMatrixUsedFolder);
    if (shared != nullptr)
    {
        ASSERT_TRUE(fs::is_directory(shared)) << shared << ": the entry that makes the used folder did not run";
        fs::copy(shared, used, fs::copy_options::recursive);
    }
    else
    {
        MakeUsedFolder(temporary);
        if (HasFatalFailure())
        {
            return;
        }
        fs::copy(m_folder, used, fs::copy_options::recursive);
    }
    ASSERT_TRUE(fs::exists(used / file.name)) << file.name;
    const std::map<std::string, std::string> before = Files(used);
    std::map<std::string, std::map<std::string, long long>> rowsBefore;
    for (const char* database : {"Entity", "System", "Local", "EncodeDevice"})
    {
        rowsBefore[database] = TableRows(used / database);
        ASSERT_FALSE(rowsBefore[database].empty()) << database;
    }
    const std::string original = before.at(file.name);

    std::vector<Damage> damages = {Damage::Empty, Damage::Half, Damage::Random, Damage::Huge, Damage::Unreadable};
    if (file.xml)
    {
        damages.insert(damages.begin() + 3, Damage::Deep);
    }
    for (Damage damage : damages)
    {
        if (damage == Damage::Unreadable && ::geteuid() == 0)
        {
            std::cout << "[ SKIPPED  ] " << file.name << " unreadable: root reads a file of mode 000\n";
            continue;
        }
        const std::string suffix = std::string("-") + NameOf(damage);
        runs.push_back(
            {damage, m_folder.string() + suffix, temporary.string() + suffix, Damaged(original, damage, file.xml)});
    }
    // What one damaged start left, checked as soon as it has ended while the others still run.
    const auto check = [&](const DamagedRun& run)
    {
        SCOPED_TRACE(std::string(file.name) + " " + NameOf(run.damage));
        const int result = run.result;
        const std::string& content = run.content;
        // No crash (1000 and above), no hang (-1); the main window, or a message naming the file.
        ASSERT_TRUE(result == 0 || result == 255) << "exit status " << result;
        const std::vector<std::string> shown = Shown(run.folder);
        // An emptied user database is made anew, and the operator registers again: nothing in it to read.
        const bool usersGone = std::string(file.name) == "System" && run.damage == Damage::Empty;
        for (const std::string& line : shown)
        {
            EXPECT_TRUE(usersGone || line != "0|Register Administrator|")
                << "registration over data the client cannot read";
        }
        if (result == 0)
        {
            EXPECT_EQ(Count(Journal(run.folder), "Test.MainWindowShown"), 1);
        }
        else if (usersGone)
        {
            // The registration the run declined is what it showed.
            EXPECT_FALSE(shown.empty());
        }
        else
        {
            const bool named =
                std::any_of(shown.begin(), shown.end(),
                            [&](const std::string& line) {
                                return line.rfind("2|", 0) == 0 &&
                                       line.find(fs::path(file.name).filename().string()) != std::string::npos;
                            });
            EXPECT_TRUE(named) << "no message names " << file.name << "; shown: " << ::testing::PrintToString(shown);
        }

        // An emptied device store opens as a new one, but the groups still hold its devices' cameras.
        const bool storeEmptied = std::string(file.name) == "EncodeDevice" && run.damage == Damage::Empty;
        if (result == 0 && *file.notice != '\0' &&
            (run.damage == Damage::Half || run.damage == Damage::Random || run.damage == Damage::Deep || storeEmptied))
        {
            const bool noticed =
                std::any_of(shown.begin(), shown.end(),
                            [&](const std::string& line)
                            { return line.rfind("3|", 0) == 0 && line.find(file.notice) != std::string::npos; });
            EXPECT_TRUE(noticed) << "no notice names " << file.notice << "; shown: " << ::testing::PrintToString(shown);
        }

        // The damaged content is kept: in place, or set aside under maintain/.
        const std::map<std::string, std::string> after = Files(run.folder);
        const std::string base = fs::path(file.name).filename().string();
        // An emptied file held nothing to keep: the client may make it anew.
        bool kept = content.empty() || (after.count(file.name) != 0 && after.at(file.name) == content);
        for (const auto& [name, text] : after)
        {
            kept = kept || (name.rfind("maintain/" + base + ".damaged-", 0) == 0 && text == content);
        }
        const bool stillUsable = run.damage == Damage::Huge && after.count(file.name) != 0;
        EXPECT_TRUE(kept || stillUsable) << "the damaged " << file.name << " is gone";
        for (const auto& [name, text] : before)
        {
            if (name == file.name ||
                std::find(kRewrittenEachRun.begin(), kRewrittenEachRun.end(), name) != kRewrittenEachRun.end() ||
                rowsBefore.count(name) != 0 || name.rfind("maintain/", 0) == 0)
            {
                continue;
            }
            EXPECT_TRUE(after.count(name) != 0 && after.at(name) == text) << name << " changed or removed";
        }
        for (const auto& [database, tables] : rowsBefore)
        {
            if (database == file.name)
            {
                continue;
            }
            const std::map<std::string, long long> rows = TableRows(run.folder / database);
            for (const auto& [table, count] : tables)
            {
                EXPECT_TRUE(rows.count(table) != 0 && rows.at(table) >= count)
                    << database << "." << table << " lost rows: " << count << " before";
            }
        }
    };

    // Each damaged start goes as soon as one before it has ended, never more than kRunsAtOnce at once: the longest
    // (a padded or deeply nested file) first, so that none of them is left to run alone at the end.
    std::vector<std::size_t> order(runs.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_partition(order.begin(), order.end(),
                          [&](std::size_t i)
                          { return runs[i].damage == Damage::Huge || runs[i].damage == Damage::Deep; });
    std::size_t next = 0;
    std::vector<std::size_t> running;
    while (next < order.size() || !running.empty())
    {
        while (next < order.size() && running.size() < kRunsAtOnce)
        {
            DamagedRun& run = runs[order[next++]];
            CopyUsed(used, run.folder);
            fs::create_directories(run.temporary);
            std::ofstream(run.folder / file.name, std::ios::binary | std::ios::trunc) << run.content;
            if (run.damage == Damage::Unreadable)
            {
                fs::permissions(run.folder / file.name, fs::perms::none, fs::perm_options::replace);
            }
            run.child = Start(kLaterStart, {{"TMPDIR", run.temporary.string()}}, run.folder);
            run.started = std::chrono::steady_clock::now();
            running.push_back(order[next - 1]);
        }
        // The first of the running clients to end; one past Finish's limit is killed and counts as hung.
        std::size_t ended = running.size();
        WaitFor(
            [&]()
            {
                for (std::size_t i = 0; i < running.size(); ++i)
                {
                    DamagedRun& run = runs[running[i]];
                    const std::optional<int> status = run.child > 0 ? Ended(run.child) : std::optional<int>(-1);
                    if (status.has_value())
                    {
                        run.result = *status;
                    }
                    else if (std::chrono::steady_clock::now() - run.started > kRunLimit)
                    {
                        kill(run.child, SIGKILL);
                        waitpid(run.child, nullptr, 0);
                        run.result = -1;
                    }
                    else
                    {
                        continue;
                    }
                    ended = i;
                    return true;
                }
                return false;
            },
            kRunLimit + std::chrono::seconds(60));
        ASSERT_LT(ended, running.size()) << "no damaged start ended";
        DamagedRun& run = runs[running[ended]];
        running.erase(running.begin() + static_cast<long>(ended));
        run.child = -1;
        if (run.damage == Damage::Unreadable)
        {
            std::error_code ignored;
            fs::permissions(run.folder / file.name, fs::perms::owner_read | fs::perms::owner_write,
                            fs::perm_options::replace, ignored);
        }
        check(run);
        if (HasFatalFailure())
        {
            return;
        }
    }
}

// The used folder that the matrix's entries start from, made once for all of them and put where the build says
// (whole: copied beside the place, then renamed to it). Without a place it is only made.
TEST_F(StartupRunTest, AFirstStartWithAutomaticLoginMakesTheMatrixUsedFolder)
{
    const fs::path temporary = m_folder.string() + "-tmp";
    fs::create_directories(temporary);
    CScopeGuard removeTemporary(
        [&]()
        {
            std::error_code ignored;
            fs::remove_all(temporary, ignored);
        });
    MakeUsedFolder(temporary);
    if (HasFatalFailure())
    {
        return;
    }
    const char* const shared = std::getenv(kMatrixUsedFolder);
    if (shared == nullptr)
    {
        return;
    }
    const fs::path place(shared);
    const fs::path made = place.string() + ".new";
    fs::remove_all(made);
    fs::create_directories(place.parent_path());
    fs::copy(m_folder, made, fs::copy_options::recursive);
    fs::remove_all(place);
    fs::rename(made, place);
    ASSERT_TRUE(fs::exists(place / "System"));
}

INSTANTIATE_TEST_SUITE_P(
    Files, StartupMatrixTest,
    ::testing::Values(MatrixFile{"Setup.xml", true, false, "Setup.xml"},
                      MatrixFile{"DESetup.xml", true, false, "DESetup.xml"},
                      MatrixFile{"config2.xml", true, false, "config2.xml"},
                      MatrixFile{"WidgetLayout/CustomWidgetLayout.xml", true, false, "CustomWidgetLayout.xml"},
                      MatrixFile{"ClientRestore.xml", true, false, "ClientRestore.xml"},
                      MatrixFile{"Plugin.xml", true, false, "Plugin.xml"}, MatrixFile{"Entity", false, true, ""},
                      MatrixFile{"System", false, true, ""}, MatrixFile{"Local", false, true, ""},
                      MatrixFile{"EncodeDevice", false, true, "list of network devices ("},
                      MatrixFile{"IdentifyStore.dat", false, false, ""},
                      MatrixFile{"client.log4cxx.properties", false, false, ""}),
    [](const ::testing::TestParamInfo<MatrixFile>& info)
    {
        std::string name = fs::path(info.param.name).filename().string();
        name.erase(std::remove_if(name.begin(), name.end(),
                                  [](char c) { return std::isalnum(static_cast<unsigned char>(c)) == 0; }),
                   name.end());
        return name;
    });
} // namespace
} // namespace tessel::test
