#include "logical/Common/DBSchema.h"

#include "logical/Common/BaseDBConn.h"

#include "tests/support/AppFolderTest.h"
#include "tests/support/LogCapture.h"

#include <Quarro/SQLite3.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

namespace
{
using tessel::DBSchema::Database;
using ::testing::ElementsAreArray;

class DBSchemaTest : public tessel::test::CAppFolderTest
{
};

// The column names of the table as the file has them.
std::vector<std::string> FileColumns(tessel::CBaseDBConn& conn, const std::string& table)
{
    std::vector<std::string> names;
    conn.ForEachRow("SELECT name FROM pragma_table_info(?) ORDER BY cid", {table},
                    [&names](const Quarro::CSQLite3Recordset& row) { names.push_back(row.GetString(0)); });
    return names;
}

TEST_F(DBSchemaTest, EntityTablesHaveTheirColumnsInTableOrder)
{
    const struct
    {
        const char* table;
        std::vector<std::string> columns;
    } cases[] = {
        {"Grouping", {"ID", "Name", "IsThirdParty", "Sequence"}},
        {"Camera",
         {"ID", "GroupID", "Name", "ChannelID", "PID", "IsSubsystem", "StreamType", "ProtocolType", "SMSID",
          "TranscoderStreamIDInfoID", "Sequence", "PreviewMode", "RotateType", "ChannelGUID", "PlaybackStreamType",
          "VideoLevel", "DoorID", "StreamProtocolType", "StreamTypeDisplay"}},
    };
    tessel::CBaseDBConn conn("Entity");
    ASSERT_TRUE(tessel::DBSchema::CreateMissingTables(conn, Database::Entity));

    for (const auto& c : cases)
    {
        EXPECT_THAT(tessel::DBSchema::ColumnNames(Database::Entity, c.table), ElementsAreArray(c.columns)) << c.table;
        EXPECT_THAT(FileColumns(conn, c.table), ElementsAreArray(c.columns)) << c.table;
    }
    EXPECT_TRUE(tessel::DBSchema::ColumnNames(Database::System, "Camera").empty());
}

TEST_F(DBSchemaTest, CreatingAgainKeepsTablesAndRows)
{
    tessel::CBaseDBConn conn("Entity");
    ASSERT_TRUE(tessel::DBSchema::CreateMissingTables(conn, Database::Entity));
    ASSERT_TRUE(conn.Execute("INSERT INTO Grouping (ID, Name) VALUES (?, ?)", {1, "kept"}));

    ASSERT_TRUE(tessel::DBSchema::CreateMissingTables(conn, Database::Entity));

    std::string name;
    ASSERT_TRUE(conn.ForEachRow("SELECT Name FROM Grouping", {},
                                [&name](const Quarro::CSQLite3Recordset& row) { name = row.GetString(0); }));
    EXPECT_EQ(name, "kept");
}

// How many tables and indexes the file holds, as the connection sees it.
int SchemaObjects(tessel::CBaseDBConn& conn)
{
    int count = -1;
    conn.ForEachRow("SELECT COUNT(*) FROM sqlite_master WHERE type IN ('table', 'index') AND name NOT LIKE 'sqlite_%'",
                    {}, [&count](const Quarro::CSQLite3Recordset& row) { count = row.GetInt(0); });
    return count;
}

TEST_F(DBSchemaTest, TheSchemaIsCommittedWholeAndInACallersTransactionFollowsIt)
{
    const int expected = static_cast<int>(tessel::DBSchema::Tables(Database::Entity).size() +
                                          tessel::DBSchema::Indexes(Database::Entity).size());
    {
        tessel::CBaseDBConn conn("Entity");
        ASSERT_TRUE(tessel::DBSchema::CreateMissingTables(conn, Database::Entity));
        // Committed: no transaction is left open on the connection, and another one sees every table.
        EXPECT_TRUE(conn.Begin());
        EXPECT_TRUE(conn.Commit());
        tessel::CBaseDBConn other("Entity");
        EXPECT_EQ(SchemaObjects(other), expected);
    }

    // Within the caller's transaction the tables are its own: its rollback takes them back.
    std::filesystem::remove(PathOf("Entity"));
    tessel::test::CLogCapture log;
    tessel::CBaseDBConn conn("Entity");
    ASSERT_TRUE(conn.Begin());
    ASSERT_TRUE(tessel::DBSchema::CreateMissingTables(conn, Database::Entity));
    EXPECT_EQ(SchemaObjects(conn), expected);
    ASSERT_TRUE(conn.Rollback());
    EXPECT_EQ(SchemaObjects(conn), 0);
}

TEST_F(DBSchemaTest, AFailurePartWayLeavesTheDatabaseAsItWas)
{
    tessel::CBaseDBConn conn("Entity");
    // A camera table of another shape: every table is made, then its index cannot be.
    ASSERT_TRUE(conn.Execute("CREATE TABLE Camera (ID INTEGER)"));
    tessel::test::CLogCapture log;

    EXPECT_FALSE(tessel::DBSchema::CreateMissingTables(conn, Database::Entity));

    std::vector<std::string> names;
    ASSERT_TRUE(conn.ForEachRow("SELECT name FROM sqlite_master ORDER BY name", {},
                                [&names](const Quarro::CSQLite3Recordset& row) { names.push_back(row.GetString(0)); }));
    EXPECT_THAT(names, ElementsAreArray({"Camera"}));
    EXPECT_THAT(FileColumns(conn, "Camera"), ElementsAreArray({"ID"}));
    // The connection is usable again: no bracket was left open.
    EXPECT_TRUE(conn.Begin());
    EXPECT_TRUE(conn.Commit());
}

TEST_F(DBSchemaTest, ADatabaseThatDidNotOpenReportsFailure)
{
    std::filesystem::create_directory(PathOf("Entity"));
    tessel::test::CLogCapture log;
    tessel::CBaseDBConn conn("Entity");

    EXPECT_FALSE(tessel::DBSchema::CreateMissingTables(conn, Database::Entity));
}
} // namespace
