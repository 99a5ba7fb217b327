#include "controller/DBOperation/DBCheckImpl.h"
#include "controller/DBOperation/DBUtil.h"

#include "logical/Common/DBSchema.h"
#include "logical/Common/EntityDBConn.h"
#include "logical/Common/LocalDBConn.h"
#include "logical/Common/SystemDBConn.h"

#include "tests/support/AppFolderTest.h"
#include "tests/support/LogCapture.h"

#include <Journal/Journal.h>
#include <Quarro/SQLite3.h>
#include <Tamber/Singleton.h>
#include <Vistrel/DBCheckOperation.h>

#include <gtest/gtest.h>

#include <filesystem>

namespace
{
using tessel::DBSchema::Database;

class DBOperationTest : public tessel::test::CAppFolderTest
{
protected:
    static int Count(tessel::CBaseDBConn& conn, const std::string& sql)
    {
        int count = -1;
        EXPECT_TRUE(
            conn.ForEachRow(sql, {}, [&count](const Quarro::CSQLite3Recordset& row) { count = row.GetInt(0); }));
        return count;
    }
    static int TableCount(tessel::CBaseDBConn& conn)
    {
        return Count(conn, "SELECT COUNT(*) FROM sqlite_master WHERE type = 'table'");
    }
    bool Exists(const std::string& name) const { return std::filesystem::exists(PathOf(name)); }
};

TEST_F(DBOperationTest, CheckOnAFreshFolderCreatesTheThreeDatabasesAndTheTemplates)
{
    Journal::Clear();
    auto* impl = new tessel::CDBCheckImpl;
    Vistrel::CDBCheckOperation operation(impl);
    ASSERT_EQ(operation.Exec(), 0) << impl->GetLastErrorMsg().toStdString();
    EXPECT_TRUE(impl->GetLastErrorMsg().isEmpty());

    struct Case
    {
        tessel::CBaseDBConn* conn;
        Database database;
    };
    const Case cases[] = {{Tamber::CSingleton<tessel::CEntityDBConn>::Instance(), Database::Entity},
                          {Tamber::CSingleton<tessel::CSystemDBConn>::Instance(), Database::System},
                          {Tamber::CSingleton<tessel::CLocalDBConn>::Instance(), Database::Local}};
    for (const Case& c : cases)
    {
        EXPECT_EQ(TableCount(*c.conn), static_cast<int>(tessel::DBSchema::Tables(c.database).size()));
    }
    EXPECT_TRUE(Exists("Entity") && Exists("System") && Exists("Local"));
    // Plan types 1 to 21, eleven templates each.
    auto& system = *Tamber::CSingleton<tessel::CSystemDBConn>::Instance();
    EXPECT_EQ(Count(system, "SELECT COUNT(*) FROM PlanTemplate"), 21 * 11);

    // A second start finds everything in place and adds nothing.
    tessel::CDBCheckImpl again;
    EXPECT_TRUE(again.CheckDBExisted());
    EXPECT_EQ(Count(system, "SELECT COUNT(*) FROM PlanTemplate"), 21 * 11);
    const std::string check = "CDBCheckImplHelper::CheckSingleDBExisted";
    EXPECT_EQ(Journal::Names(),
              (std::vector<std::string>{check, check, check, "CDBCheckOperation::Exec", check, check, check}));
}

TEST_F(DBOperationTest, CheckRefusesADatabaseThatCannotBeOpened)
{
    std::filesystem::create_directory(PathOf("System"));
    tessel::test::CLogCapture log;
    auto* impl = new tessel::CDBCheckImpl;
    Vistrel::CDBCheckOperation operation(impl);
    EXPECT_NE(operation.Exec(), 0);
    EXPECT_EQ(impl->GetLastErrorMsg().toStdString(), "Failed to open database System.");
    // Entity came first and is ready; nothing after the failure ran.
    EXPECT_EQ(TableCount(*Tamber::CSingleton<tessel::CEntityDBConn>::Instance()),
              static_cast<int>(tessel::DBSchema::Tables(Database::Entity).size()));
    EXPECT_FALSE(Exists("Local"));
    bool reasonLogged = false;
    for (const auto& line : log.LinesAt("ERROR"))
    {
        reasonLogged = reasonLogged || line.message.find("Failed to open database System.") != std::string::npos;
    }
    EXPECT_TRUE(reasonLogged);
}

TEST_F(DBOperationTest, CheckRefusesAFileThatIsNoDatabase)
{
    WriteFile("Entity", std::string(4096, 'x'));
    tessel::CDBCheckImpl impl;
    EXPECT_FALSE(impl.CheckDBExisted());
    EXPECT_EQ(impl.GetLastErrorMsg().toStdString(), "Failed to open database Entity.");
    EXPECT_FALSE(Exists("System"));
}

TEST_F(DBOperationTest, RevertDefaultDBRemovesEntityAndSystemAndKeepsLocal)
{
    struct Case
    {
        bool entity;
        bool system;
        std::vector<std::string> warned; // the files named by warning lines, in order
    };
    const Case cases[] = {
        {true, true, {}},
        {false, true, {"Entity"}},
        {false, false, {"Entity", "System"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.entity) + std::to_string(c.system));
        if (c.entity)
        {
            WriteFile("Entity", "e");
        }
        if (c.system)
        {
            WriteFile("System", "s");
        }
        WriteFile("Local", "logs");
        tessel::test::CLogCapture log;
        QString message = "untouched";
        EXPECT_TRUE(tessel::CDBUtil::RevertDefaultDB(message));
        EXPECT_EQ(message, "untouched");
        EXPECT_FALSE(Exists("Entity"));
        EXPECT_FALSE(Exists("System"));
        EXPECT_EQ(ReadFile("Local"), "logs");
        std::vector<std::string> warned;
        for (const auto& line : log.LinesAt("WARN"))
        {
            warned.push_back(line.message);
        }
        std::vector<std::string> expected;
        for (const auto& name : c.warned)
        {
            expected.push_back("RevertDefaultDB, Failed to remove file error, file: " + PathOf(name));
        }
        EXPECT_EQ(warned, expected);
    }
}
} // namespace
