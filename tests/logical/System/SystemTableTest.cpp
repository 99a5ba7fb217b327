/*
 * Prepares a database with tables for the settings tests and lets them look behind the objects
 * under test. Execute uses the shared connection, while StoredRows opens a separate one, so it
 * reports what reached the file rather than what an object holds in memory. The notification loop
 * is shared too: a test starts it when needed and drains it before checking results, and TearDown
 * stops it.
 */
#include "tests/logical/System/SystemTableTest.h"

#include "logical/Common/DBSchema.h"
#include "logical/Common/SystemDBConn.h"

#include "tests/support/Wait.h"

#include <Quarro/SQLite3.h>
#include <Tamber/MessageLoop.h>

#include <atomic>
#include <memory>

namespace tessel::test
{
namespace
{
class CMarkTask : public Tamber::CTask
{
public:
    explicit CMarkTask(std::shared_ptr<std::atomic<bool>> done) : m_done(std::move(done)) {}
    void Exec() override { m_done->store(true); }

private:
    std::shared_ptr<std::atomic<bool>> m_done;
};

Tamber::CMessageLoopForNotify* NotifyLoop()
{
    return Tamber::CSingleton<Tamber::CMessageLoopForNotify>::Instance();
}
} // namespace

void CSystemTableTest::SetUp()
{
    CAppFolderTest::SetUp();
    ASSERT_TRUE(
        DBSchema::CreateMissingTables(*Tamber::CSingleton<CSystemDBConn>::Instance(), DBSchema::Database::System));
    // Lines logged while the tables were made must not count in a test's own checks.
    m_log.Clear();
}

void CSystemTableTest::TearDown()
{
    // Stopped first so that no notification runs while the base class tears down; this happens
    // even if the test never started the loop.
    NotifyLoop()->Stop();
    CAppFolderTest::TearDown();
}

std::vector<std::vector<std::string>> CSystemTableTest::StoredRows(const std::string& sql,
                                                                   const Quarro::CSQLite3Params& params) const
{
    Quarro::CSQLite3Conn file;
    file.Open(PathOf("System"), true, "");
    Quarro::CSQLite3Recordset rows;
    file.Execute(sql, params, rows);
    std::vector<std::vector<std::string>> result;
    for (; !rows.IsEOF(); rows.Next())
    {
        std::vector<std::string>& row = result.emplace_back();
        for (int col = 0; col < rows.GetColumnCount(); ++col)
        {
            row.push_back(rows.GetString(col));
        }
    }
    return result;
}

std::vector<std::string> CSystemTableTest::StoredColumns(const std::string& table) const
{
    std::vector<std::string> names;
    for (const auto& row : StoredRows("SELECT name FROM pragma_table_info(?) ORDER BY cid", {table}))
    {
        names.push_back(row.at(0));
    }
    return names;
}

void CSystemTableTest::Execute(const std::string& sql, const Quarro::CSQLite3Params& params)
{
    // A failure returns only from this helper: the test is marked failed, but its body goes on.
    ASSERT_TRUE(Tamber::CSingleton<CSystemDBConn>::Instance()->Execute(sql, params)) << sql;
}

void CSystemTableTest::StartNotifyLoop()
{
    NotifyLoop()->Start();
}

bool CSystemTableTest::DrainNotifyLoop()
{
    // The marker goes in last, so its run means the earlier tasks are done, provided the loop
    // keeps posting order. The flag has shared ownership because the task may outlive a wait that
    // gave up.
    auto done = std::make_shared<std::atomic<bool>>(false);
    NotifyLoop()->PostTask(new CMarkTask(done));
    return WaitFor([&done] { return done->load(); });
}

bool CSystemTableTest::NeverLogged(const std::string& text) const
{
    for (const LogLine& line : m_log.Lines())
    {
        if (line.message.find(text) != std::string::npos)
        {
            return false;
        }
    }
    return true;
}
} // namespace tessel::test
