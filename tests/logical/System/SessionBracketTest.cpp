#include "logical/Common/SystemDBConn.h"
#include "logical/System/DatabaseSession/ParamsConfigSession.h"
#include "logical/System/DatabaseSession/SessionTransaction.h"
#include "logical/System/StruParamsConfig.h"

#include "tests/logical/System/SystemTableTest.h"
#include "tests/support/Wait.h"

#include <gmock/gmock.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

namespace tessel
{
namespace
{
using ::testing::ElementsAre;

// Joins the thread on every way out of the test, a failed assertion included.
struct CJoinedThread
{
    ~CJoinedThread()
    {
        if (thread.joinable())
        {
            thread.join();
        }
    }
    std::thread thread;
};

class SessionBracketTest : public test::CSystemTableTest
{
protected:
    void SetUp() override
    {
        CSystemTableTest::SetUp();
        Execute("CREATE TRIGGER RefuseParams BEFORE INSERT ON ParamsConfig WHEN NEW.ParamsContent = 'refused' "
                "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    }

    static bool Insert(const std::string& content)
    {
        StruParamsConfig row;
        row.strParamsContent = content;
        return ParamsConfigSession::Insert(row);
    }

    std::vector<std::vector<std::string>> Contents() const
    {
        return StoredRows("SELECT ParamsContent FROM ParamsConfig ORDER BY rowid");
    }
};

// While one writer's bracket is open, another thread's write waits for it, so the bracket's rollback takes
// only its own rows, and the other write runs (and commits) after it.
TEST_F(SessionBracketTest, ARolledBackBracketUndoesOnlyItsOwnWrites)
{
    const std::function<bool()> otherWriters[] = {
        [] { return Insert("outside"); }, // a single statement
        [] { return WriteInTransaction<ParamsConfigSession>([] { return Insert("outside"); }); },
    };
    for (const auto& otherWriter : otherWriters)
    {
        Execute("DELETE FROM ParamsConfig");
        std::atomic<bool> otherDone{false};
        std::atomic<bool> otherWritten{false};
        bool doneInsideTheBracket = true;
        CJoinedThread other;
        const bool bracket = WriteInTransaction<ParamsConfigSession>(
            [&]
            {
                if (!Insert("inside"))
                {
                    return false;
                }
                other.thread = std::thread(
                    [&]
                    {
                        otherWritten = otherWriter();
                        otherDone = true;
                    });
                // Without the hold the other write would finish at once, inside this bracket.
                test::WaitFor([&] { return otherDone.load(); }, std::chrono::milliseconds(500));
                doneInsideTheBracket = otherDone;
                return Insert("refused");
            });
        other.thread.join();

        EXPECT_FALSE(bracket);
        EXPECT_FALSE(doneInsideTheBracket);
        EXPECT_TRUE(otherWritten);
        EXPECT_THAT(Contents(), ElementsAre(ElementsAre("outside")));
    }
}

TEST_F(SessionBracketTest, OnlyTheThreadThatBeganABracketEndsIt)
{
    ASSERT_TRUE(ParamsConfigSession::Begin());
    ASSERT_TRUE(Insert("mine"));
    EXPECT_FALSE(ParamsConfigSession::Begin()) << "a second bracket of the same writer";

    bool otherCommit = true;
    bool otherRollback = true;
    std::thread([&] { otherCommit = ParamsConfigSession::Commit(); }).join();
    std::thread([&] { otherRollback = ParamsConfigSession::Rollback(); }).join();
    EXPECT_FALSE(otherCommit);
    EXPECT_FALSE(otherRollback);

    EXPECT_TRUE(ParamsConfigSession::Commit());
    EXPECT_THAT(Contents(), ElementsAre(ElementsAre("mine")));
    EXPECT_FALSE(ParamsConfigSession::Commit()) << "no bracket left";
}

TEST_F(SessionBracketTest, AFailedCommitEndsTheBracket)
{
    Execute("CREATE TABLE Parent (ID INTEGER PRIMARY KEY)");
    Execute("CREATE TABLE Child (ID INTEGER REFERENCES Parent(ID) DEFERRABLE INITIALLY DEFERRED)");
    Execute("PRAGMA foreign_keys = ON");
    ASSERT_TRUE(ParamsConfigSession::Begin());
    ASSERT_TRUE(Insert("lost"));
    Execute("INSERT INTO Child VALUES (99)"); // checked only at the commit
    EXPECT_FALSE(ParamsConfigSession::Commit());

    // The connection is free again: another thread's statement runs and stays.
    bool written = false;
    std::thread([&] { written = Insert("after"); }).join();
    EXPECT_TRUE(written);
    EXPECT_THAT(Contents(), ElementsAre(ElementsAre("after")));
    Execute("PRAGMA foreign_keys = OFF");
}
} // namespace
} // namespace tessel
