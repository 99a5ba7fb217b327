/*
 * Checks a SQLite connection class on real database files: its errors, bound parameters,
 * transactions, cached statements shared by threads, and what it notes about keys. Tests run
 * statements through the fixture's connection and count the rows in Item afterwards, sometimes
 * through a second connection that sees only committed data. Execute and Open report failure by
 * raising CSQlite3Error, while Begin and Commit return false. Threads are joined before their rows
 * are counted.
 */
#include "tests/platform/Quarro/SQLite3Fixture.h"

#include <Journal/Journal.h>

#include <sqlite3.h>

#include <atomic>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace tessel::test
{
namespace
{
using Quarro::CSQLite3Conn;
using Quarro::CSQlite3Error;
using Quarro::CSQLite3Recordset;

// Runs the callable and hands back the error it raised, so a test can check code and message in
// one expression. An exception of another type passes through.
template <class F> CSQlite3Error CaughtFrom(F&& run)
{
    try
    {
        run();
    }
    catch (const CSQlite3Error& error)
    {
        return error;
    }
    // Marks the test as failed without leaving it; the error returned next has code 0, so the
    // caller's own checks can still run.
    ADD_FAILURE() << "no CSQlite3Error raised";
    return CSQlite3Error(0, "");
}

TEST_F(CSQLite3Test, FailingStatementsRaiseSQLiteCodeAndMessage)
{
    // Makes the last case fail: ID 1 is inserted once here and again in the table below.
    m_conn.Execute("CREATE UNIQUE INDEX ItemID ON Item (ID)");
    m_conn.Execute("INSERT INTO Item (ID) VALUES (1)");
    const struct
    {
        std::string sql;
        // The extended code where SQLite has one: a duplicate gives SQLITE_CONSTRAINT_UNIQUE, not
        // the general SQLITE_CONSTRAINT.
        int code;
        const char* message;
    } cases[] = {
        {"INSERT INTO Missing (ID) VALUES (1)", SQLITE_ERROR, "no such table: Missing"},
        {"SELEKT 1", SQLITE_ERROR, "syntax error"},
        {"INSERT INTO Item (ID) VALUES (1)", SQLITE_CONSTRAINT_UNIQUE, "UNIQUE constraint failed: Item.ID"},
    };
    for (const auto& item : cases)
    {
        const CSQlite3Error error = CaughtFrom([&] { m_conn.Execute(item.sql); });
        EXPECT_EQ(error.GetErrorCode(), item.code) << item.sql;
        // Only a part of the message has to match, so text around SQLite's own wording is allowed.
        EXPECT_NE(error.GetErrorMessage().find(item.message), std::string::npos) << error.GetErrorMessage();
        EXPECT_STREQ(error.what(), error.GetErrorMessage().c_str());
    }
}

TEST_F(CSQLite3Test, BoundFailureNamesTheStatementButNoValue)
{
    m_conn.Execute("CREATE UNIQUE INDEX ItemName ON Item (Name)");
    m_conn.Execute("INSERT INTO Item (Name) VALUES (?)", {"s3cr3t-value"});
    // Uses the same text as the insert before, so the failure happens on a statement that has
    // already run once.
    const CSQlite3Error error =
        CaughtFrom([&] { m_conn.Execute("INSERT INTO Item (Name) VALUES (?)", {"s3cr3t-value"}); });
    EXPECT_EQ(error.GetErrorCode(), SQLITE_CONSTRAINT_UNIQUE);
    EXPECT_NE(error.GetErrorMessage().find("INSERT INTO Item (Name) VALUES (?)"), std::string::npos);
    // Looks for the beginning of the value only, so a shortened copy of it would be found too.
    EXPECT_EQ(error.GetErrorMessage().find("s3cr3t"), std::string::npos);
    // The cached statement was handed back in a usable state.
    EXPECT_TRUE(m_conn.Execute("INSERT INTO Item (Name) VALUES (?)", {"other"}));
    // The first row and "other"; the refused duplicate added nothing.
    EXPECT_EQ(CountFrom(m_conn), 2);
}

TEST_F(CSQLite3Test, ParameterCountMustMatchPlaceholders)
{
    // None, one and three values for two placeholders. Too few is refused like too many, so a
    // forgotten value does not silently become NULL.
    const Quarro::CSQLite3Params counts[] = {{}, {1}, {1, "a", "b"}};
    for (const auto& params : counts)
    {
        const CSQlite3Error error =
            CaughtFrom([&] { m_conn.Execute("INSERT INTO Item (ID, Name) VALUES (?, ?)", params); });
        EXPECT_EQ(error.GetErrorCode(), SQLITE_RANGE) << params.size();
    }
    EXPECT_EQ(CountFrom(m_conn), 0);
}

TEST_F(CSQLite3Test, TextOfSeveralStatementsRunsThemAll)
{
    EXPECT_TRUE(m_conn.Execute("INSERT INTO Item (ID) VALUES (1); INSERT INTO Item (ID) VALUES (2);"));
    EXPECT_EQ(CountFrom(m_conn), 2);
    // Both numbers describe the last statement only: one row changed, with row id 2.
    EXPECT_EQ(m_conn.Changes(), 1);
    EXPECT_EQ(m_conn.LastInsertRowId(), 2);
    // Where one statement is expected, a second one is refused instead of being skipped.
    EXPECT_THROW(m_conn.Execute("INSERT INTO Item (ID) VALUES (?); DELETE FROM Item", {3}), CSQlite3Error);
    // The refusal comes before anything runs: neither the insert of 3 nor the DELETE has touched
    // the table.
    EXPECT_EQ(CountFrom(m_conn), 2);
}

TEST_F(CSQLite3Test, TransactionIsSeenByOthersOnlyAfterCommit)
{
    CSQLite3Conn reader;
    // A second, read-only connection to the same file, which shows what other users of the
    // database can see.
    reader.Open(m_path, true, "");
    ASSERT_TRUE(m_conn.Begin());
    for (int i = 0; i < 500; ++i)
    {
        m_conn.Execute("INSERT INTO Item (ID, Name) VALUES (?, ?)", {i, "row"});
    }
    // Statements from another thread on the same connection belong to the same transaction.
    std::thread other([this] { m_conn.Execute("INSERT INTO Item (ID, Name) VALUES (?, ?)", {500, "thread"}); });
    // Joined before counting, so the extra row is certain to be in: 500 from the loop and one from
    // the thread.
    other.join();
    EXPECT_EQ(CountFrom(m_conn), 501);
    EXPECT_EQ(CountFrom(reader), 0);
    ASSERT_TRUE(m_conn.Commit());
    EXPECT_EQ(CountFrom(reader), 501);

    EXPECT_FALSE(m_conn.Commit()); // no transaction open
    ASSERT_TRUE(m_conn.Begin());
    m_conn.Execute("DELETE FROM Item");
    EXPECT_TRUE(m_conn.Rollback());
    // The count through the other connection is unchanged, so the DELETE never became visible
    // outside the transaction.
    EXPECT_EQ(CountFrom(reader), 501);
}

TEST_F(CSQLite3Test, ThreadsSharingTheConnectionKeepTheirRows)
{
    constexpr int kThreads = 4;
    constexpr int kRows = 100;
    m_conn.Execute("PRAGMA synchronous = OFF"); // every insert commits alone here
    std::atomic<int> mismatches{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
    {
        threads.emplace_back(
            [&, t]
            {
                const std::string name = "thread" + std::to_string(t);
                for (int i = 0; i < kRows; ++i)
                {
                    // Gives each thread its own range of ids, so none collide: row 5 of thread 2
                    // is 205.
                    const int id = t * kRows + i;
                    m_conn.Execute("INSERT INTO Item (ID, Name) VALUES (?, ?)", {id, name});
                    // Same text as every other thread: the cached statement may be busy elsewhere.
                    CSQLite3Recordset rows;
                    m_conn.Execute("SELECT Name FROM Item WHERE ID = ?", {id}, rows);
                    // The end is tested first, since without a row there is no column to read. A
                    // foreign name would mean that another thread's binding got into this query.
                    if (rows.IsEOF() || rows.GetString(0) != name)
                    {
                        ++mismatches;
                    }
                }
            });
    }
    for (auto& thread : threads)
    {
        thread.join();
    }
    EXPECT_EQ(mismatches, 0);
    EXPECT_EQ(CountFrom(m_conn), kThreads * kRows);
}

TEST_F(CSQLite3Test, RepeatedStatementAmongMoreTextsThanTheCacheKeepsRows)
{
    // Each thread runs one shared text between texts of its own, more of them than the cache holds, so
    // statements are evicted and prepared again while the others run the shared one.
    constexpr int kThreads = 4;
    constexpr int kRows = 200;
    // Four threads with 40 texts each make 160 different statements besides the shared one.
    constexpr int kOwnTexts = 40;
    m_conn.Execute("PRAGMA synchronous = OFF");
    std::atomic<int> failures{0};
    std::vector<std::thread> threads;
    // Joins the threads even if an exception leaves the test early, because destroying a
    // std::thread that is still joinable ends the process.
    struct SJoin
    {
        std::vector<std::thread>& threads;
        void All()
        {
            for (auto& thread : threads)
            {
                thread.join();
            }
            // Leaves nothing to join for the destructor, which calls this again after the explicit
            // call.
            threads.clear();
        }
        ~SJoin() { All(); }
    } join{threads};
    for (int t = 0; t < kThreads; ++t)
    {
        threads.emplace_back(
            [&, t]
            {
                const std::string name = "thread" + std::to_string(t);
                for (int i = 0; i < kRows; ++i)
                {
                    // Even ids go to the shared text and the odd ones after them to the thread's
                    // own. Thread 1 at row 3 uses 406 and 407.
                    const int id = (t * kRows + i) * 2;
                    // The number is written into the text rather than bound, which makes it a
                    // different statement. Thread 1 at row 43 writes 40 plus 3, the same text as
                    // at row 3.
                    const std::string own = "INSERT INTO Item (ID, Name, At) VALUES (?, ?, '" +
                                            std::to_string(t * kOwnTexts + i % kOwnTexts) + "')";
                    // An exception that left the thread's function would end the whole process, so
                    // failures are counted instead.
                    try
                    {
                        m_conn.Execute("INSERT INTO Item (ID, Name) VALUES (?, ?)", {id, name});
                        m_conn.Execute(own, {id + 1, name});
                    }
                    catch (const CSQlite3Error&)
                    {
                        ++failures;
                    }
                }
            });
    }
    join.All();
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(CountFrom(m_conn), kThreads * kRows * 2);
    CSQLite3Recordset rows;
    // Works the thread out from the id and compares it with the name: 407 / 2 is 203, and 203 /
    // 200 is 1, so the row must say "thread1". The divisor is bound as an integer, which keeps the
    // division whole.
    m_conn.Execute("SELECT COUNT(*) FROM Item WHERE Name = 'thread' || ((ID / 2) / ?)", {kRows}, rows);
    EXPECT_EQ(rows.GetInt64(0), kThreads * kRows * 2);
}

TEST_F(CSQLite3Test, LiveRecordSetDoesNotShareItsStatement)
{
    m_conn.Execute("INSERT INTO Item (ID) VALUES (1), (2), (3)");
    const std::string sql = "SELECT ID FROM Item WHERE ID >= ? ORDER BY ID";
    CSQLite3Recordset first;
    m_conn.Execute(sql, {1}, first);
    CSQLite3Recordset second;
    // The same text while the first record set is still open. On a shared statement, binding 3
    // would disturb the rows the first one has yet to deliver.
    m_conn.Execute(sql, {3}, second);
    ASSERT_FALSE(first.IsEOF());
    EXPECT_EQ(first.GetInt(0), 1);
    first.Next();
    EXPECT_EQ(first.GetInt(0), 2);
    EXPECT_EQ(second.GetInt(0), 3);
    second.Next();
    EXPECT_TRUE(second.IsEOF());
    // The first set goes on to its last row although the second has already reached its end.
    first.Next();
    EXPECT_EQ(first.GetInt(0), 3);
}

TEST_F(CSQLite3Test, UnopenablePathRaisesAndLeavesConnectionUnusable)
{
    std::filesystem::create_directory(PathOf("folder"));
    // An ordinary file whose content is not a database, which gives a different code from a path
    // that cannot be opened.
    WriteFile("text", std::string(4096, 'x'));
    const struct
    {
        std::string path;
        bool readOnly;
        int code;
    } cases[] = {
        {PathOf("folder"), false, SQLITE_CANTOPEN},
        {PathOf("missing/Entity"), false, SQLITE_CANTOPEN},
        {PathOf("absent"), true, SQLITE_CANTOPEN},
        {PathOf("text"), false, SQLITE_NOTADB},
    };
    for (const auto& item : cases)
    {
        CSQLite3Conn conn;
        const CSQlite3Error error = CaughtFrom([&] { conn.Open(item.path, item.readOnly, ""); });
        // The low byte is the primary code. SQLite may return an extended one, such as 526 for a
        // directory, which reduces to 14, SQLITE_CANTOPEN.
        EXPECT_EQ(error.GetErrorCode() & 0xff, item.code) << item.path;
        EXPECT_FALSE(conn.IsOpen());
        EXPECT_EQ(CaughtFrom([&] { conn.Execute("SELECT 1"); }).GetErrorCode(), SQLITE_MISUSE);
        CSQLite3Recordset rows;
        EXPECT_THROW(conn.Execute("SELECT 1", {}, rows), CSQlite3Error);
        // A record set handed to a failed query reads as empty.
        EXPECT_TRUE(rows.IsEOF());
        EXPECT_FALSE(conn.Begin());
        EXPECT_FALSE(conn.Commit());
    }
    // Opening read-only must not create the file that was missing.
    EXPECT_FALSE(std::filesystem::exists(PathOf("absent")));
}

TEST_F(CSQLite3Test, KeysAreNotedWithoutTheirValue)
{
    CSQLite3Conn conn;
    conn.Open(PathOf("Keyed"), false, "k3y-value");
    EXPECT_TRUE(conn.IsOpen());
    // The key given to Open belongs to that connection alone; the static key is separate and held
    // by the class.
    EXPECT_FALSE(CSQLite3Conn::HasStaticKey());
    CSQLite3Conn::SetStaticKey("st4tic-value");
    EXPECT_TRUE(CSQLite3Conn::HasStaticKey());

    const std::vector<Journal::Entry> entries = Journal::Entries();
    // Stops here if the number is wrong, as the entries are then read by position.
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].name, "CSQLite3Conn::Open key");
    EXPECT_EQ(entries[1].name, "CSQLite3Conn::SetStaticKey");
    for (const auto& entry : entries)
    {
        // The entry says that a key was set, but its arguments stay empty, so the key itself is
        // not in the journal.
        EXPECT_EQ(entry.args, "");
    }
}
} // namespace
} // namespace tessel::test
