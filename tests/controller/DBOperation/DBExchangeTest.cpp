#include "tests/controller/DBOperation/DBExchangeTest.h"

#include "controller/Plugin/PluginManager.h"

#include <OxelGUIToolkit/GUIToolkit.h>

#include "tests/support/Spawn.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <map>

namespace
{
// How long an archive tool may take.
constexpr std::chrono::seconds kToolLimit{30};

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
    const SpawnResult unzip = RunAndWait("unzip", {"-Z1", QString::fromStdString(archive)}, kToolLimit);
    if (!unzip.ended || unzip.exitCode != 0)
    {
        return {};
    }
    std::vector<std::string> entries;
    for (const QByteArray& line : unzip.out.split('\n'))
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
    const SpawnResult zip = RunAndWait(program, arguments, kToolLimit, folder);
    return zip.ended ? zip.exitCode : -1;
}
} // namespace tessel::test
