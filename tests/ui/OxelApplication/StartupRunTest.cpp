// Whole runs of the client, each in a process of its own on a fresh application folder: a first start that
// registers, shows the splash and the main window and quits, and the starts that end before the main window.

#include "tests/ui/OxelApplication/StartupChild.h"

#include "tests/support/ScopeGuard.h"
#include "tests/support/Wait.h"

#include <QtGui/QColor>
#include <QtGui/QImage>

#include <gmock/gmock.h>

#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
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
class StartupRunTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/tessel_startup_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_folder = fs::path(pattern);
        const fs::path bin = ExecutableFolder() / ".." / "bin";
        for (const char* name :
             {"Plugin.xml", "SimSite.xml", "SimDevicePlugin.so", "checkport.bat", "maintain", "plugins"})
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

    // Starts the executable with the scenario; the environment is the test's with the overrides.
    pid_t Start(const std::string& scenario, const std::map<std::string, std::string>& overrides = {})
    {
        std::map<std::string, std::string> variables = overrides;
        variables.emplace("XDG_RUNTIME_DIR", (m_folder / "runtime").string());
        variables.emplace("XDG_CONFIG_HOME", (m_folder / "config").string());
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
                                              "--folder=" + Folder()};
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

    // The exit status of the process, or -1 when it did not end within the limit (it is then killed).
    static int Finish(pid_t child)
    {
        int status = 0;
        bool ended = WaitFor([&]() { return waitpid(child, &status, WNOHANG) == child; }, std::chrono::seconds(100));
        if (!ended)
        {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            return -1;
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

    std::vector<JournalEntry> Journal() const
    {
        std::vector<JournalEntry> entries;
        for (const std::string& line : ReadLines(m_folder / kJournalFile))
        {
            const std::size_t bar = line.find('|');
            entries.push_back({line.substr(0, bar), bar == std::string::npos ? "" : line.substr(bar + 1)});
        }
        return entries;
    }

    std::vector<std::string> Shown() const { return ReadLines(m_folder / kShownFile); }

    std::string ReadFile(const std::string& relative) const
    {
        std::ifstream in(m_folder / relative, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    // The settings store of the organisation, as the client's platform keeps it.
    fs::path SettingsFile() const { return m_folder / "config" / "TesselKelva.conf"; }
    void RequestReset() const { std::ofstream(SettingsFile()) << "[General]\nRestoreDefaultPara=true\n"; }
    bool ResetRequested() const
    {
        const std::vector<std::string> lines = ReadLines(SettingsFile());
        return std::find(lines.begin(), lines.end(), "RestoreDefaultPara=true") != lines.end();
    }

    fs::path m_folder;
};

int Count(const std::vector<JournalEntry>& journal, const std::string& name)
{
    return static_cast<int>(
        std::count_if(journal.begin(), journal.end(), [&](const JournalEntry& entry) { return entry.name == name; }));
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
    EXPECT_EQ(Count(journal, "InitController"), 1);
    EXPECT_EQ(Count(journal, "InitAlarmListener"), 1);
    EXPECT_EQ(Count(journal, "InitRekmo"), 1);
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
} // namespace
} // namespace tessel::test
