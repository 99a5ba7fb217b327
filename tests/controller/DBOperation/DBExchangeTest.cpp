#include "tests/controller/DBOperation/DBExchangeTest.h"

#include "controller/Plugin/PluginManager.h"

#include <OxelGUIToolkit/GUIToolkit.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <sqlite3.h>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <ctime>
#include <filesystem>
#include <map>

extern char** environ;

namespace
{
// Runs program (looked up on PATH) in folder with arguments and waits at most timeoutMs for it; its output goes
// to output when one is given. Spawned without a fork: forking the large sanitized test process copies its page
// tables, near a tenth of a second each time.
int RunTool(const std::string& folder, const QString& program, const QStringList& arguments, std::string* output,
            int timeoutMs = 30000)
{
    std::vector<std::string> words{program.toStdString()};
    for (const QString& argument : arguments)
    {
        words.push_back(argument.toStdString());
    }
    std::vector<char*> argv;
    for (std::string& word : words)
    {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);
    int pipeEnds[2] = {-1, -1};
    if (pipe2(pipeEnds, O_CLOEXEC) != 0)
    {
        return -1;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (!folder.empty())
    {
        posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    }
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = -1;
    const int spawned = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[1]);
    if (spawned != 0)
    {
        close(pipeEnds[0]);
        return -1;
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    const auto left = [&deadline]
    {
        const auto ms =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        return static_cast<int>(std::max<long long>(0, ms.count()));
    };
    // The output until the tool closes it, then the tool's end.
    bool inTime = true;
    for (;;)
    {
        pollfd readable{pipeEnds[0], POLLIN, 0};
        const int ready = poll(&readable, 1, left());
        if (ready == 0)
        {
            inTime = false;
            break;
        }
        if (ready < 0)
        {
            continue;
        }
        char buffer[4096];
        const ssize_t got = read(pipeEnds[0], buffer, sizeof buffer);
        if (got <= 0)
        {
            break;
        }
        if (output != nullptr)
        {
            output->append(buffer, static_cast<std::size_t>(got));
        }
    }
    close(pipeEnds[0]);
    const int process = static_cast<int>(syscall(SYS_pidfd_open, child, 0));
    if (inTime && process >= 0)
    {
        pollfd ended{process, POLLIN, 0};
        inTime = poll(&ended, 1, left()) == 1;
    }
    if (process >= 0)
    {
        close(process);
    }
    if (!inTime)
    {
        kill(child, SIGKILL);
    }
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR)
    {
    }
    return inTime && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

struct PluginWorld
{
    std::map<std::string, tessel::IBaseAbstractDeviceManager*> managers;
    std::map<std::string, tessel::IAbstractDBOperation*> operations;
};
PluginWorld* g_world = nullptr;
} // namespace

extern "C" __attribute__((visibility("default"))) void FakePluginRecord(const char*, const char*) {}

extern "C" __attribute__((visibility("default"))) tessel::IBaseAbstractDeviceManager*
FakePluginDeviceManager(const char* pluginId)
{
    const auto found = g_world->managers.find(pluginId);
    return found != g_world->managers.end() ? found->second : nullptr;
}

extern "C" __attribute__((visibility("default"))) tessel::IAbstractDBOperation*
FakePluginDBOperation(const char* pluginId)
{
    const auto found = g_world->operations.find(pluginId);
    return found != g_world->operations.end() ? found->second : nullptr;
}

namespace tessel::test
{
void CDBExchangeTest::SetUp()
{
    CGroupTreeTest::SetUp();
    static PluginWorld world;
    world = PluginWorld{};
    world.managers[kNorvPlugin] = &m_norv;
    g_world = &world;
    OxelGUIToolkit::SetTargetPath(QString::fromStdString(AppFolder()));
}

void CDBExchangeTest::TearDown()
{
    Tamber::CSingleton<CPluginManager>::Instance()->Uninit();
    delete m_pOperation;
    m_pOperation = nullptr;
    OxelGUIToolkit::SetTargetPath(QString());
    g_world = nullptr;
    CGroupTreeTest::TearDown();
}

void CDBExchangeTest::LoadPlugin(const std::vector<std::string>& dbNames)
{
    delete m_pOperation;
    m_pOperation = new CRecordingDBOperation(dbNames);
    g_world->operations[kNorvPlugin] = m_pOperation;
    ASSERT_TRUE(QFile::copy(QCoreApplication::applicationDirPath() + "/plugins/FakeManagerNorv.so",
                            QString::fromStdString(PathOf("FakeManagerNorv.so"))));
    WriteFile("Plugin.xml", "<?xml version=\"1.0\"?>\n<PluginList>\n<Plugin id=\"1\" type=\"manager\">"
                            "FakeManagerNorv.so</Plugin>\n</PluginList>\n");
    Tamber::CSingleton<CPluginManager>::Instance()->Init();
}

std::string CDBExchangeTest::Folder(const std::string& relative) const
{
    const std::string path = PathOf(relative);
    std::filesystem::create_directories(path);
    return path;
}

void CDBExchangeTest::WriteDatabase(const std::string& relative, const std::string& content) const
{
    WriteDatabaseOf(relative, "CREATE TABLE \"" + content + "\" (Value INTEGER)");
}

void CDBExchangeTest::WriteDatabaseOf(const std::string& relative, const std::string& sql) const
{
    std::filesystem::create_directories(std::filesystem::path(PathOf(relative)).parent_path());
    std::filesystem::remove(PathOf(relative));
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(PathOf(relative).c_str(), &db), SQLITE_OK);
    const int result = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
    sqlite3_close(db);
    ASSERT_EQ(result, SQLITE_OK) << sql;
}

std::string CDBExchangeTest::Query(const std::string& path, const std::string& sql)
{
    std::string value = "<none>";
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK)
    {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW)
        {
            const unsigned char* text = sqlite3_column_text(statement, 0);
            value = text != nullptr ? reinterpret_cast<const char*>(text) : "<null>";
        }
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return value;
}

std::vector<std::string> CDBExchangeTest::Tables(const std::string& path)
{
    std::vector<std::string> tables;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK)
    {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name", -1, &statement,
                               nullptr) == SQLITE_OK)
        {
            while (sqlite3_step(statement) == SQLITE_ROW)
            {
                tables.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
            }
        }
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return tables;
}

std::string CDBExchangeTest::PathOfLength(const std::string& base, std::size_t length, const std::string& suffix)
{
    std::string path = base;
    while (length - path.size() > 101 + suffix.size())
    {
        path += "/" + std::string(100, 'd');
        std::filesystem::create_directory(path);
    }
    return path + "/" + std::string(length - path.size() - 1 - suffix.size(), 'a') + suffix;
}

std::size_t CDBExchangeTest::ClockDigits()
{
    return std::to_string(static_cast<long long>(clock())).size();
}

std::vector<std::string> CDBExchangeTest::Entries(const std::string& archive)
{
    std::string listing;
    if (RunTool(std::string(), "unzip", {"-Z1", QString::fromStdString(archive)}, &listing) != 0)
    {
        return {};
    }
    std::vector<std::string> entries;
    for (const QByteArray& line : QByteArray::fromStdString(listing).split('\n'))
    {
        if (!line.isEmpty())
        {
            entries.push_back(line.toStdString());
        }
    }
    return entries;
}

std::vector<std::string> CDBExchangeTest::Listing(const std::string& folder)
{
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
    {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

int CDBExchangeTest::Zip(const std::string& folder, const QStringList& arguments, const QString& program)
{
    return RunTool(folder, program, arguments, nullptr);
}
} // namespace tessel::test
