/*
 * Runs LogWalk's two loops against scripted sources, so neither a database nor a device is needed.
 * ReadLocalKind gets a simulated log that answers by cursor and can fail at a chosen query; the
 * tests compare what was gathered and the total. FetchLogs gets one function that answers from a
 * list of codes and one that counts closings, and the logs it collected are released after the
 * checks.
 */
#include "ui/LocalLog/LogSearchWalks.h"

#include <gmock/gmock.h>

#include <atomic>
#include <new>
#include <string>
#include <vector>

namespace Tessel::test
{
namespace
{
struct Entry
{
    unsigned int ID = 0;
    time_t OccurTime = 0;
};

// A local log of `count` entries one second apart, served in batches of `batch`; the query numbered `failing`
// (1 = the first) runs out of memory.
struct LocalLog
{
    unsigned int count = 0;
    std::size_t batch = 2000;
    int failing = 0;
    int queries = 0;

    // The cursor is a time plus the last ID taken in that second; 0xFFFFFFFF as the ID takes the
    // whole second. As time equals ID here, from 2000 with lastID 2000 gives the entries 2001 to
    // 4000.
    void operator()(std::vector<Entry>& out, long from, unsigned int lastID)
    {
        // Thrown before anything is appended, so a failing query adds nothing. Counting starts at
        // 1, so a `failing` of 0 never matches.
        if (++queries == failing)
        {
            throw std::bad_alloc();
        }
        for (unsigned int id = 1; id <= count && out.size() < batch; ++id)
        {
            const time_t time = static_cast<time_t>(id);
            if (time > from || (time == from && (lastID == 0xFFFFFFFFu || id > lastID)))
            {
                out.push_back({id, time});
            }
        }
    }
};

struct MemoryCase
{
    const char* name;
    int failing;
    std::size_t gathered;
};

// Running out of memory ends the kind's walk with what it gathered, counted, and never leaves the worker.
TEST(LogSearchWalksTest, RunningOutOfMemoryKeepsAndCountsWhatWasGathered)
{
    const MemoryCase cases[] = {
        {"the first query", 1, 0},
        {"the first pass's query", 2, 2000},
        {"the second pass's query", 3, 4000},
    };
    for (const MemoryCase& entry : cases)
    {
        SCOPED_TRACE(entry.name);
        LocalLog log;
        log.count = 5000;
        log.failing = entry.failing;
        std::vector<Entry> gathered;
        unsigned int total = 0;
        const std::atomic<bool> running{true};
        // Starts as true, so a walk that threw, and therefore assigned nothing, fails the check
        // below as well.
        bool whole = true;
        EXPECT_NO_THROW(whole = LogWalk::ReadLocalKind(gathered, total, LogWalk::kCap, "alarm", running, 1, log,
                                                       [](const char*) {}));
        EXPECT_FALSE(whole);
        EXPECT_EQ(gathered.size(), entry.gathered);
        EXPECT_EQ(total, entry.gathered);
    }
}

TEST(LogSearchWalksTest, AWholeWalkCountsEveryEntryOnce)
{
    LocalLog log;
    log.count = 4500;
    std::vector<Entry> gathered;
    unsigned int total = 0;
    const std::atomic<bool> running{true};
    EXPECT_TRUE(
        LogWalk::ReadLocalKind(gathered, total, LogWalk::kCap, "alarm", running, 1, log, [](const char*) {}));
    EXPECT_EQ(total, 4500u);
    ASSERT_EQ(gathered.size(), 4500u);
    EXPECT_EQ(gathered.back().ID, 4500u);
    // Batches of 2000, 2000 and 500, then an empty one: the short third batch does not end the
    // walk.
    EXPECT_EQ(log.queries, 4);
}

struct FetchCase
{
    const char* name;
    int handle;
    std::vector<int> answers; // what the next-function answers, in turn; a 1000 hands out one log
    std::size_t logs;
    bool closed;
};

// The fetch loop: logs in arrival order until no more or another answer; a failed open is neither read nor closed.
TEST(LogSearchWalksTest, TheFetchLoopTakesLogsUntilTheSearchEndsAndClosesIt)
{
    const FetchCase cases[] = {
        {"three logs then no more", 4, {1000, 1000, 1000, 1003}, 3, true},
        {"no log found", 4, {1001}, 0, true},
        {"still searching in between", 4, {1002, 1002, 1000, 1002, 1000, 1001}, 2, true},
        {"an error after one log", 4, {1000, -1}, 1, true},
        {"a failed open", -1, {1000}, 0, false},
    };
    for (const FetchCase& entry : cases)
    {
        SCOPED_TRACE(entry.name);
        std::size_t next = 0;
        int closes = 0;
        std::vector<DAXO_LOG_V30*> logs;
        const std::atomic<bool> stop{false};
        LogWalk::FetchLogs(
            entry.handle, logs, stop,
            [&](int handle, DAXO_LOG_V30* log)
            {
                EXPECT_EQ(handle, entry.handle);
                // Past the end of the script the answer is 1003, so a loop that reads on too long
                // ends instead of hanging.
                const int answer = next < entry.answers.size() ? entry.answers[next] : 1003;
                ++next;
                if (answer == 1000)
                {
                    // The call's number marks the log: in the third case the logs come from calls
                    // 3 and 5, so rising channels prove the arrival order.
                    log->dwChannel = static_cast<unsigned int>(next);
                }
                return answer;
            },
            [&](int handle)
            {
                EXPECT_EQ(handle, entry.handle);
                ++closes;
                return true;
            },
            [] { ADD_FAILURE() << "no record failed to be made"; });
        // The failed open has a 1000 in its script, so a read would show up here as a log.
        EXPECT_EQ(logs.size(), entry.logs);
        EXPECT_EQ(closes, entry.closed ? 1 : 0);
        for (std::size_t i = 1; i < logs.size(); ++i)
        {
            EXPECT_LT(logs[i - 1]->dwChannel, logs[i]->dwChannel);
        }
        // The vector holds plain pointers, so they are released after the last look at them. The
        // checks above are EXPECT_ ones, which let a failing case get here too.
        LogWalk::Release(logs);
    }
}
} // namespace
} // namespace Tessel::test
