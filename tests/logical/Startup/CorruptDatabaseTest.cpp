// Start-up of the logic layer over a damaged database file: the database error is logged at fatal level
// with a message that names the damage, nothing crashes, and no other file of the application folder
// changes. Each case runs in a process of its own, so the connections open for the first time here.

#include "logical/Common/BaseDBConn.h"
#include "logical/Common/DBSchema.h"
#include "logical/InitLogical.h"

#include "tests/support/AppFolderTest.h"
#include "tests/support/LogCapture.h"

#include <DaxoSDK/Sim.h>
#include <DaxoUtils/Sim.h>
#include <Gantrel/Sim.h>
#include <Medrion/Sim.h>
#include <QueltOpenSDKComm/Sim.h>
#include <Zebo/Sim.h>

#include <gmock/gmock.h>
#include <sqlite3.h>

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>

namespace tessel
{
namespace
{
using ::testing::HasSubstr;

enum class Damage
{
    Empty,
    Truncated,
    NotADatabase,
    OneCorruptPage
};

struct CorruptCase
{
    const char* name; // the database file
    Damage damage;
    int code;            // the primary SQLite result code the fatal line carries
    const char* message; // a part of its message
};

std::ostream& operator<<(std::ostream& os, const CorruptCase& c)
{
    return os << c.name << "/" << static_cast<int>(c.damage);
}

const char* const kDatabases[] = {"Entity", "System", "Local"};

DBSchema::Database SchemaOf(const std::string& name)
{
    return name == "Entity" ? DBSchema::Database::Entity
                            : (name == "System" ? DBSchema::Database::System : DBSchema::Database::Local);
}

// Every table's rows as text, read without the system's connections; empty when it cannot be read.
std::string DumpDatabase(const std::string& path)
{
    sqlite3* db = nullptr;
    std::string dump;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK)
    {
        sqlite3_stmt* tables = nullptr;
        sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name", -1, &tables,
                           nullptr);
        while (tables != nullptr && sqlite3_step(tables) == SQLITE_ROW)
        {
            const std::string table = reinterpret_cast<const char*>(sqlite3_column_text(tables, 0));
            dump += "[" + table + "]\n";
            sqlite3_stmt* rows = nullptr;
            // Table names come from the file's own schema, written by this test.
            sqlite3_prepare_v2(db, ("SELECT * FROM \"" + table + "\" ORDER BY 1").c_str(), -1, &rows, nullptr);
            while (rows != nullptr && sqlite3_step(rows) == SQLITE_ROW)
            {
                for (int i = 0; i < sqlite3_column_count(rows); ++i)
                {
                    const unsigned char* text = sqlite3_column_text(rows, i);
                    dump += (text != nullptr ? reinterpret_cast<const char*>(text) : "NULL") + std::string("|");
                }
                dump += "\n";
            }
            sqlite3_finalize(rows);
        }
        sqlite3_finalize(tables);
    }
    sqlite3_close_v2(db);
    return dump;
}

class CorruptDatabaseTest : public test::CAppFolderTest, public ::testing::WithParamInterface<CorruptCase>
{
protected:
    void SetUp() override
    {
        CAppFolderTest::SetUp();
        DaxoSim::Reset();
        DaxoUtilsSim::Reset();
        GantrelSim::Reset();
        QueltSim::Reset();
        MedrionSim::Reset();
        ZeboSim::Reset();
        for (const char* name : kDatabases)
        {
            CBaseDBConn conn(name);
            ASSERT_TRUE(DBSchema::CreateMissingTables(conn, SchemaOf(name)));
        }
        // What a sound start-up writes (its defaults) is written once in a child, so that the second start
        // below has nothing of its own to add to the sound files.
        const pid_t child = fork();
        ASSERT_NE(child, -1);
        if (child == 0)
        {
            const bool started = InitLogical(2, 7660, 7661, kKeep, kKeep, kKeep, kKeep, kKeep, kKeep, "");
            UninitLogical();
            _exit(started ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    void TearDown() override
    {
        UninitLogical();
        CAppFolderTest::TearDown();
    }

    void DamageFile(const CorruptCase& c)
    {
        const std::string content = ReadFile(c.name);
        ASSERT_GT(content.size(), 1024u);
        const std::size_t pageSize =
            (static_cast<unsigned char>(content[16]) << 8) | static_cast<unsigned char>(content[17]);
        ASSERT_GE(content.size(), 2 * pageSize);
        switch (c.damage)
        {
        case Damage::Empty:
            WriteFile(c.name, "");
            break;
        case Damage::Truncated:
            // The header stays; the schema's cells at the end of the first page are gone.
            WriteFile(c.name, content.substr(0, pageSize / 2));
            break;
        case Damage::NotADatabase:
            WriteFile(c.name, std::string(content.size() / 2, 'x'));
            break;
        case Damage::OneCorruptPage:
        {
            // The schema page after the file header: every statement needs it.
            std::string broken = content;
            for (std::size_t i = 100; i < pageSize; ++i)
            {
                broken[i] = static_cast<char>(0xA5 ^ i);
            }
            WriteFile(c.name, broken);
            break;
        }
        }
    }

    // Every file of the folder: its logical content for the databases, its bytes otherwise.
    std::map<std::string, std::string> Snapshot(const std::string& except) const
    {
        std::map<std::string, std::string> files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(AppFolder()))
        {
            const std::string relative = std::filesystem::relative(entry.path(), AppFolder()).string();
            if (!entry.is_regular_file() || relative == except || relative.rfind(except + "-", 0) == 0)
            {
                continue;
            }
            const bool database = relative == "Entity" || relative == "System" || relative == "Local";
            files[relative] = database ? DumpDatabase(entry.path().string()) : ReadFile(relative);
        }
        return files;
    }

    static constexpr std::size_t kKeep = static_cast<std::size_t>(-1);
};

TEST_P(CorruptDatabaseTest, StartUpLogsTheDamageAndLeavesTheOtherFiles)
{
    const CorruptCase& c = GetParam();
    DamageFile(c);
    const std::string damaged = ReadFile(c.name);
    const std::map<std::string, std::string> before = Snapshot(c.name);
    ASSERT_FALSE(before.empty());

    test::CLogCapture capture;
    // The damage is not the device library's refusal: the layer still comes up, and goes down again.
    EXPECT_TRUE(InitLogical(2, 7660, 7661, kKeep, kKeep, kKeep, kKeep, kKeep, kKeep, ""));
    EXPECT_TRUE(UninitLogical());

    const std::string prefix = "data base error, error code: ";
    int reported = 0;
    for (const test::LogLine& line : capture.LinesAt("FATAL"))
    {
        if (line.message.rfind(prefix, 0) != 0)
        {
            continue;
        }
        // The wrapper reports extended codes; their low byte is the primary one.
        if ((std::stoi(line.message.substr(prefix.size())) & 0xFF) == c.code)
        {
            ++reported;
            EXPECT_THAT(line.message, HasSubstr(c.message));
        }
    }
    EXPECT_GT(reported, 0) << "no fatal line with code " << c.code;
    EXPECT_EQ(Snapshot(c.name), before);
    // Mending it is the database check's work, not the start-up's.
    EXPECT_EQ(ReadFile(c.name), damaged);
}

// Primary SQLite codes: SQLITE_ERROR, SQLITE_CORRUPT, SQLITE_NOTADB.
const CorruptCase kCases[] = {
    {"Entity", Damage::Empty, 1, "no such table"},
    {"Entity", Damage::Truncated, 11, "malformed"},
    {"Entity", Damage::NotADatabase, 26, "file is not a database"},
    {"Entity", Damage::OneCorruptPage, 11, "malformed"},
    {"System", Damage::Empty, 1, "no such table"},
    {"System", Damage::Truncated, 11, "malformed"},
    {"System", Damage::NotADatabase, 26, "file is not a database"},
    {"System", Damage::OneCorruptPage, 11, "malformed"},
    {"Local", Damage::Empty, 1, "no such table"},
    {"Local", Damage::Truncated, 11, "malformed"},
    {"Local", Damage::NotADatabase, 26, "file is not a database"},
    {"Local", Damage::OneCorruptPage, 11, "malformed"},
};

std::string CaseName(const ::testing::TestParamInfo<CorruptCase>& info)
{
    static const char* const kDamages[] = {"Empty", "Truncated", "NotADatabase", "OneCorruptPage"};
    return std::string(info.param.name) + kDamages[static_cast<int>(info.param.damage)];
}

INSTANTIATE_TEST_SUITE_P(EveryDatabase, CorruptDatabaseTest, ::testing::ValuesIn(kCases), CaseName);
} // namespace
} // namespace tessel
