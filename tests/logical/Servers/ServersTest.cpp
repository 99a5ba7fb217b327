#include "tests/logical/Servers/ServersTest.h"

#include "logical/Common/DBSchema.h"
#include "logical/Common/EntityDBConn.h"

#include "tests/support/LoopDrain.h"
#include "tests/support/Wait.h"

#include <Quarro/SQLite3.h>
#include <Tamber/MessageLoop.h>
#include <Tamber/Singleton.h>
#include <Tamber/Task.h>

#include <atomic>
#include <memory>

namespace tessel::test
{
namespace
{
Tamber::CMessageLoopForNotify* NotifyLoop()
{
    return Tamber::CSingleton<Tamber::CMessageLoopForNotify>::Instance();
}

} // namespace

void CServersTest::SetUp()
{
    CAppFolderTest::SetUp();
    ASSERT_TRUE(
        DBSchema::CreateMissingTables(*Tamber::CSingleton<CEntityDBConn>::Instance(), DBSchema::Database::Entity));
    m_log.Clear();
}

std::map<std::string, std::string> CServersTest::StoredRow(const std::string& table, long long id) const
{
    Quarro::CSQLite3Conn file;
    file.Open(PathOf("Entity"), true, "");
    Quarro::CSQLite3Recordset rows;
    // The table name is the test's own, never outside input.
    file.Execute("SELECT * FROM " + table + " WHERE ID = ?", {id}, rows);
    std::map<std::string, std::string> row;
    if (!rows.IsEOF())
    {
        for (int col = 0; col < rows.GetColumnCount(); ++col)
        {
            row[rows.GetColumnName(col)] = rows.GetString(col);
        }
    }
    return row;
}

int CServersTest::RowCount(const std::string& table) const
{
    Quarro::CSQLite3Conn file;
    file.Open(PathOf("Entity"), true, "");
    Quarro::CSQLite3Recordset rows;
    file.Execute("SELECT COUNT(*) FROM " + table, {}, rows);
    return rows.IsEOF() ? -1 : rows.GetInt(0);
}

void CServersTest::Execute(const std::string& sql)
{
    ASSERT_TRUE(Tamber::CSingleton<CEntityDBConn>::Instance()->Execute(sql)) << sql;
}

void CNotifyingServersTest::SetUp()
{
    CServersTest::SetUp();
    ASSERT_TRUE(NotifyLoop()->Start());
}

void CNotifyingServersTest::TearDown()
{
    NotifyLoop()->Stop();
    CServersTest::TearDown();
}

void CNotifyingServersTest::DrainNotifications()
{
    ASSERT_TRUE(DrainLoop(*NotifyLoop()));
}
} // namespace tessel::test
