/*
 * Checks, on a database file, how values bound to a statement come back through a record set and
 * where that set stands afterwards. The tests share the fixture's open connection and its empty
 * Item table, to which they add the rows they need. A query fills the record set it is given and
 * leaves it on the first row or at its end, so IsEOF is checked before values are read. Errors
 * surface as CSQlite3Error and leave the set at its end.
 */
#include "tests/platform/Quarro/SQLite3Fixture.h"

#include <Tamber/TimeUtil.h>

#include <cstdint>
#include <string>

namespace tessel::test
{
namespace
{
using Quarro::CSQLite3Recordset;
using Quarro::CSQLite3Value;

TEST_F(CSQLite3Test, BoundTextsAndBlobsReadBackUnchanged)
{
    // Holds the 256 byte values with the zero byte first, so a blob cut at a terminator would come
    // back short; substr(1) drops that byte.
    std::string allBytes;
    for (int i = 0; i < 256; ++i)
    {
        allBytes.push_back(static_cast<char>(i));
    }
    const struct
    {
        const char* what;
        std::string text;
        std::string blob;
    } cases[] = {
        {"quote inside", "O'Brien", "\x01\x02\xff\x80"},
        {"only quotes", std::string(128, '\''), allBytes.substr(1)},
        {"long text", std::string(4000, 'x'), allBytes},
        {"empty", "", ""},
    };
    int id = 0;
    for (const auto& item : cases)
    {
        // Braced values are evaluated left to right and ++id is done before the query below reads
        // id, so the first case is stored and looked up under 1, the second under 2.
        m_conn.Execute("INSERT INTO Item (ID, Name, Data) VALUES (?, ?, ?)",
                       {++id, item.text, CSQLite3Value::Blob(item.blob)});
        CSQLite3Recordset rows;
        m_conn.Execute("SELECT Name, Data FROM Item WHERE ID = ?", {id}, rows);
        ASSERT_FALSE(rows.IsEOF()) << item.what;
        EXPECT_EQ(rows.GetString(0), item.text) << item.what;
        EXPECT_EQ(rows.GetBlob("Data"), item.blob) << item.what;
        // True for the empty case as well: a blob of length zero is a value, not NULL.
        EXPECT_FALSE(rows.IsNull(1)) << item.what;
        rows.Next();
        EXPECT_TRUE(rows.IsEOF()) << item.what;
    }
}

TEST_F(CSQLite3Test, NullReadsAsZeroAndEmpty)
{
    // MAX over an empty table still yields one row, which holds NULL, so the set is not at its
    // end.
    CSQLite3Recordset maxId;
    m_conn.Execute("SELECT MAX(ID) FROM Item", maxId);
    ASSERT_FALSE(maxId.IsEOF());
    EXPECT_TRUE(maxId.IsNull(0));
    EXPECT_EQ(maxId.GetInt(0), 0);

    // ID is not a primary key, so a NULL stays NULL instead of becoming a row number; At is not
    // named and is therefore NULL too.
    m_conn.Execute("INSERT INTO Item (ID, Name) VALUES (?, ?)",
                   {CSQLite3Value::Null(), static_cast<const char*>(nullptr)});
    CSQLite3Recordset rows;
    m_conn.Execute("SELECT ID, Name, At FROM Item", rows);
    ASSERT_FALSE(rows.IsEOF());
    EXPECT_EQ(rows.GetInt64(0), 0);
    EXPECT_EQ(rows.GetString(1), "");
    EXPECT_TRUE(rows.IsNull("Name"));
    EXPECT_EQ(rows.GetDateTime(2), 0);
}

TEST_F(CSQLite3Test, AllBitsSetIdReadsBackAsSameUnsigned)
{
    const std::uint32_t allBits = 4294967295u;
    m_conn.Execute("INSERT INTO Item (ID) VALUES (?)", {allBits});
    m_conn.Execute("INSERT INTO Item (ID) VALUES (-1)");
    CSQLite3Recordset rows;
    // Descending order puts 4294967295 before -1; as 32-bit unsigned both are the same number.
    m_conn.Execute("SELECT ID FROM Item ORDER BY ID DESC", rows);
    ASSERT_FALSE(rows.IsEOF());
    EXPECT_EQ(rows.GetInt64(0), 4294967295LL); // unsigned values keep their number
    EXPECT_EQ(static_cast<std::uint32_t>(rows.GetInt(0)), allBits);
    rows.Next();
    ASSERT_FALSE(rows.IsEOF());
    EXPECT_EQ(static_cast<std::uint32_t>(rows.GetInt(0)), allBits);
}

TEST_F(CSQLite3Test, QueryWithoutRowsIsAtItsEndAtOnce)
{
    CSQLite3Recordset never;
    EXPECT_TRUE(never.IsEOF());
    EXPECT_EQ(never.GetColumnCount(), 0);

    CSQLite3Recordset rows;
    EXPECT_TRUE(m_conn.Execute("SELECT * FROM Item", rows));
    EXPECT_TRUE(rows.IsEOF());
    EXPECT_EQ(rows.GetColumnCount(), 4);
    EXPECT_EQ(rows.GetColumnName(3), "At");
    // Reading at the end raises, while Next there does nothing.
    EXPECT_THROW(rows.GetInt(0), Quarro::CSQlite3Error);
    rows.Next();
    EXPECT_TRUE(rows.IsEOF());
}

TEST_F(CSQLite3Test, FailedQueryLeavesRecordSetAtItsEnd)
{
    m_conn.Execute("INSERT INTO Item (ID) VALUES (1)");
    CSQLite3Recordset rows;
    m_conn.Execute("SELECT ID FROM Item", rows);
    ASSERT_FALSE(rows.IsEOF());

    EXPECT_THROW(m_conn.Execute("SELECT ID FROM Missing", rows), Quarro::CSQlite3Error);
    EXPECT_TRUE(rows.IsEOF());
    // Two values for one placeholder are an error.
    EXPECT_THROW(m_conn.Execute("SELECT ID FROM Item WHERE ID = ?", {1, 2}, rows), Quarro::CSQlite3Error);
    EXPECT_TRUE(rows.IsEOF());
}

TEST_F(CSQLite3Test, ColumnsByNameAndUnknownName)
{
    m_conn.Execute("INSERT INTO Item (ID, Name) VALUES (?, ?)", {7, "seven"});
    CSQLite3Recordset rows;
    m_conn.Execute("SELECT * FROM Item", rows);
    ASSERT_FALSE(rows.IsEOF());
    EXPECT_EQ(rows.GetInt("ID"), 7);
    // Column names match whatever their case.
    EXPECT_EQ(rows.GetString("name"), "seven");
    try
    {
        rows.GetInt("Nothing");
        FAIL() << "an unknown column must raise";
    }
    catch (const Quarro::CSQlite3Error& error)
    {
        EXPECT_NE(error.GetErrorMessage().find("Nothing"), std::string::npos);
    }
    EXPECT_THROW(rows.GetInt(4), Quarro::CSQlite3Error);
}

TEST_F(CSQLite3Test, DateTimeAndTimeTextsReadBackAsTheirTimeValues)
{
    const time_t when = 1700000000;
    const std::string text = Tamber::TimeUtil::TimeT2StrDatetime(when);
    m_conn.Execute("INSERT INTO Item (ID, Name, At) VALUES (?, ?, ?)", {1, "08:30:15", text});
    CSQLite3Recordset rows;
    m_conn.Execute("SELECT At, Name FROM Item", rows);
    ASSERT_FALSE(rows.IsEOF());
    EXPECT_EQ(rows.GetDateTime(0), when);
    EXPECT_EQ(rows.GetDateTime("At"), when);
    EXPECT_EQ(Tamber::TimeUtil::TimeT2StrTime(rows.GetTime(1)), "08:30:15");
}

TEST_F(CSQLite3Test, RecordSetOutlivingItsConnectionIsSafe)
{
    m_conn.Execute("INSERT INTO Item (ID) VALUES (1), (2)");
    CSQLite3Recordset rows;
    {
        Quarro::CSQLite3Conn other;
        other.Open(m_path, true, "");
        // The set stands on the first of two rows when its connection goes out of scope, so the
        // Next below still has a row to ask for.
        other.Execute("SELECT ID FROM Item WHERE ID > ?", {0}, rows);
        ASSERT_FALSE(rows.IsEOF());
    }
    EXPECT_THROW(rows.Next(), Quarro::CSQlite3Error);
    EXPECT_TRUE(rows.IsEOF());
}
} // namespace
} // namespace tessel::test
