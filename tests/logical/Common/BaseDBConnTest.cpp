#include "logical/Common/BaseDBConn.h"
#include "logical/Common/EntityDBConn.h"
#include "logical/Common/LocalDBConn.h"
#include "logical/Common/SystemDBConn.h"

#include "tests/support/AppFolderTest.h"
#include "tests/support/LogCapture.h"

#include <Quarro/SQLite3.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace
{
using tessel::test::LogLine;

const char* const kErrorPrefix = "data base error, error code: ";

class BaseDBConnTest : public tessel::test::CAppFolderTest
{
protected:
    std::vector<LogLine> Fatal() const { return m_log.LinesAt("FATAL"); }

    tessel::test::CLogCapture m_log;
};

TEST_F(BaseDBConnTest, TheThreeDatabasesOpenFromTheExecutableFolder)
{
    Tamber::CSingleton<tessel::CEntityDBConn>::Instance();
    Tamber::CSingleton<tessel::CSystemDBConn>::Instance();
    Tamber::CSingleton<tessel::CLocalDBConn>::Instance();

    EXPECT_TRUE(std::filesystem::is_regular_file(PathOf("Entity")));
    EXPECT_TRUE(std::filesystem::is_regular_file(PathOf("System")));
    EXPECT_TRUE(std::filesystem::is_regular_file(PathOf("Local")));
    EXPECT_EQ(Tamber::CSingleton<tessel::CEntityDBConn>::Instance(),
              Tamber::CSingleton<tessel::CEntityDBConn>::Instance());
    EXPECT_TRUE(Fatal().empty());
}

TEST_F(BaseDBConnTest, EveryFailingFormLogsOneFatalLineAndAnswersFalse)
{
    tessel::CBaseDBConn conn("Test");
    Quarro::CSQLite3Recordset rows;
    const std::vector<std::function<bool()>> forms = {
        [&] { return conn.Execute("SELECT * FROM Missing"); },
        [&] { return conn.Execute("SELECT * FROM Missing", rows); },
        [&] { return conn.Execute("SELECT * FROM Missing WHERE ID = ?", {1}); },
        [&] { return conn.Execute("SELECT * FROM Missing WHERE ID = ?", {1}, rows); },
        [&] { return conn.ForEachRow("SELECT * FROM Missing", {}, [](const Quarro::CSQLite3Recordset&) {}); },
        [&] { return conn.Commit(); }, // no transaction is open
    };
    for (std::size_t i = 0; i < forms.size(); ++i)
    {
        m_log.Clear();
        EXPECT_FALSE(forms[i]()) << "form " << i;
        if (i + 1 == forms.size())
        {
            EXPECT_TRUE(Fatal().empty()) << "the wrapper answers false here without an error";
            continue;
        }
        const std::vector<LogLine> fatal = Fatal();
        ASSERT_EQ(fatal.size(), 1u) << "form " << i;
        EXPECT_EQ(fatal[0].message.rfind(kErrorPrefix, 0), 0u) << fatal[0].message;
        EXPECT_NE(fatal[0].message.find("no such table: Missing"), std::string::npos) << fatal[0].message;
        EXPECT_NE(fatal[0].file.find("BaseDBConn.cpp"), std::string::npos) << fatal[0].file;
    }
}

TEST_F(BaseDBConnTest, BoundValuesNeverReachTheLog)
{
    tessel::CBaseDBConn conn("Test");
    ASSERT_TRUE(conn.Execute("CREATE TABLE T (ID INTEGER UNIQUE, Name TEXT)"));
    ASSERT_TRUE(conn.Execute("INSERT INTO T (ID, Name) VALUES (?, ?)", {1, "first"}));

    EXPECT_FALSE(conn.Execute("INSERT INTO T (ID, Name) VALUES (?, ?)", {1, "s3cr3t'; DROP TABLE T; --"}));

    const std::vector<LogLine> fatal = Fatal();
    ASSERT_EQ(fatal.size(), 1u);
    EXPECT_EQ(fatal[0].message.find("s3cr3t"), std::string::npos) << fatal[0].message;
    int count = -1;
    ASSERT_TRUE(conn.ForEachRow("SELECT COUNT(*) FROM T", {},
                                [&count](const Quarro::CSQLite3Recordset& row) { count = row.GetInt(0); }));
    EXPECT_EQ(count, 1);
}

TEST_F(BaseDBConnTest, AFailingRowReadIsLoggedAndStopsTheWalk)
{
    tessel::CBaseDBConn conn("Test");
    ASSERT_TRUE(conn.Execute("CREATE TABLE T (ID INTEGER)"));
    ASSERT_TRUE(conn.Execute("INSERT INTO T (ID) VALUES (1), (2)"));

    int seen = 0;
    EXPECT_FALSE(conn.ForEachRow("SELECT * FROM T", {},
                                 [&seen](const Quarro::CSQLite3Recordset& row)
                                 {
                                     ++seen;
                                     row.GetInt(1); // the table has one column only
                                 }));

    EXPECT_EQ(seen, 1);
    ASSERT_EQ(Fatal().size(), 1u);
    EXPECT_EQ(Fatal()[0].message.rfind(kErrorPrefix, 0), 0u);
}

TEST_F(BaseDBConnTest, AnUnopenableFileLogsOneOpenLineAndLeavesAConnectionThatFailsCleanly)
{
    std::filesystem::create_directory(PathOf("Entity"));

    tessel::CBaseDBConn* conn = Tamber::CSingleton<tessel::CEntityDBConn>::Instance();

    ASSERT_EQ(Fatal().size(), 1u);
    EXPECT_EQ(Fatal()[0].message.rfind(kErrorPrefix, 0), 0u) << Fatal()[0].message;

    m_log.Clear();
    EXPECT_FALSE(conn->Execute("CREATE TABLE T (ID INTEGER)"));
    EXPECT_EQ(Fatal().size(), 1u);
    m_log.Clear();
    EXPECT_FALSE(conn->Begin());
    EXPECT_FALSE(conn->Commit());
    EXPECT_TRUE(Fatal().empty());
}

TEST_F(BaseDBConnTest, TransactionCommitsWhatRanInside)
{
    tessel::CBaseDBConn conn("Test");
    ASSERT_TRUE(conn.Execute("CREATE TABLE T (ID INTEGER)"));
    Quarro::CSQLite3Conn reader;
    reader.Open(PathOf("Test"), true, "");
    const auto count = [&reader]
    {
        Quarro::CSQLite3Recordset rows;
        reader.Execute("SELECT COUNT(*) FROM T", rows);
        return rows.GetInt(0);
    };

    ASSERT_TRUE(conn.Begin());
    ASSERT_TRUE(conn.Execute("INSERT INTO T (ID) VALUES (?)", {1}));
    EXPECT_EQ(count(), 0);
    EXPECT_TRUE(conn.Commit());
    EXPECT_EQ(count(), 1);
}
} // namespace
