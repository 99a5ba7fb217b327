#pragma once
// A connection on a fresh database in the test's own folder, with one table of every kind of column.

#include "tests/support/AppFolderTest.h"

#include <Quarro/SQLite3.h>

namespace tessel::test
{
class CSQLite3Test : public CAppFolderTest
{
protected:
    void SetUp() override
    {
        CAppFolderTest::SetUp();
        m_path = PathOf("Test");
        m_conn.Open(m_path, false, "");
        m_conn.Execute("CREATE TABLE Item (ID INTEGER, Name TEXT, Data BLOB, At TEXT)");
    }

    long long CountFrom(Quarro::CSQLite3Conn& conn) const
    {
        Quarro::CSQLite3Recordset rows;
        conn.Execute("SELECT COUNT(*) FROM Item", rows);
        return rows.GetInt64(0);
    }

    std::string m_path;
    Quarro::CSQLite3Conn m_conn;
};
} // namespace tessel::test
