// The call journal of the stand-ins: every process writes it and only tests read it, so a process that runs for
// weeks keeps only the newest calls, while a test (whose main lifts the bound) reads every call since its Clear.

#include "tests/support/ScopeGuard.h"

#include <Journal/Journal.h>

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace tessel::test
{
namespace
{
// The bound a process has unless its main lifts it, as the client runs.
class CJournalBoundTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_lifted = Journal::Capacity();
        Journal::SetCapacity(Journal::kDefaultCapacity);
        Journal::Clear();
    }
    void TearDown() override { Journal::SetCapacity(m_lifted); }

    std::size_t m_lifted = 0;
};

TEST_F(CJournalBoundTest, KeepsTheNewestCallsUpToItsBound)
{
    const std::size_t calls = 3 * Journal::kDefaultCapacity + 17;
    for (std::size_t n = 0; n < calls; ++n)
    {
        Journal::Record("Call", n);
    }
    const std::vector<Journal::Entry> entries = Journal::Entries();
    ASSERT_EQ(entries.size(), Journal::kDefaultCapacity);
    EXPECT_EQ(entries.front().args, std::to_string(calls - Journal::kDefaultCapacity));
    EXPECT_EQ(entries.back().args, std::to_string(calls - 1));
    EXPECT_EQ(Journal::Names().size(), Journal::kDefaultCapacity);
}

TEST_F(CJournalBoundTest, BoundHoldsForCallsFromManyThreads)
{
    std::vector<std::thread> threads;
    CScopeGuard join(
        [&threads]
        {
            for (std::thread& thread : threads)
            {
                thread.join();
            }
        });
    for (int thread = 0; thread < 4; ++thread)
    {
        threads.emplace_back(
            [thread]
            {
                for (std::size_t n = 0; n < Journal::kDefaultCapacity; ++n)
                {
                    Journal::Record("Thread", thread, n);
                }
            });
    }
    join.Undo();
    EXPECT_EQ(Journal::Entries().size(), Journal::kDefaultCapacity);
}

// Lowering the bound drops the oldest at once; lifting it keeps every later call, as the test main does.
TEST_F(CJournalBoundTest, LoweredBoundDropsTheOldestAndLiftedBoundKeepsAll)
{
    for (int n = 0; n < 10; ++n)
    {
        Journal::Record("Call", n);
    }
    Journal::SetCapacity(3);
    std::vector<Journal::Entry> entries = Journal::Entries();
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries.front().args, "7");
    Journal::SetCapacity(m_lifted);
    const std::size_t more = 2 * Journal::kDefaultCapacity;
    for (std::size_t n = 0; n < more; ++n)
    {
        Journal::Record("Later", n);
    }
    EXPECT_EQ(Journal::Entries().size(), 3 + more);
}
} // namespace
} // namespace tessel::test
