#include "tests/support/Wait.h"

#include <Tamber/SingleBaseThread.h>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace
{
class CCountingThread : public Tamber::CSingleBaseThread
{
public:
    ~CCountingThread() override { EndThread(); }

    std::atomic<int> runs{0};
    std::atomic<bool> offCaller{true};
    std::thread::id caller = std::this_thread::get_id();

protected:
    void Run() override
    {
        offCaller = offCaller && std::this_thread::get_id() != caller;
        ++runs;
    }
};
} // namespace

TEST(SingleBaseThreadTest, RunIsCalledOncePerCycleOnItsOwnThreadUntilEndThread)
{
    CCountingThread thread;
    ASSERT_TRUE(thread.BeginThread(1));
    EXPECT_FALSE(thread.BeginThread(1));
    ASSERT_TRUE(tessel::test::WaitFor([&] { return thread.runs >= 5; }));
    thread.EndThread();
    EXPECT_FALSE(thread.IsRunning());
    const int runs = thread.runs;
    EXPECT_TRUE(thread.offCaller);

    // An ended thread can be begun again.
    ASSERT_TRUE(thread.BeginThread(1));
    ASSERT_TRUE(tessel::test::WaitFor([&] { return thread.runs > runs; }));
}

TEST(SingleBaseThreadTest, EndThreadWakesTheThreadWithoutWaitingOutTheCycle)
{
    CCountingThread thread;
    ASSERT_TRUE(thread.BeginThread(600000));
    ASSERT_TRUE(tessel::test::WaitFor([&] { return thread.runs == 1; }));
    thread.EndThread(); // would hang for ten minutes (and the case time out) if it waited out the cycle
    EXPECT_EQ(thread.runs, 1);
}

TEST(SingleBaseThreadTest, EndThreadWithoutBeginReturns)
{
    CCountingThread thread;
    thread.EndThread();
    EXPECT_FALSE(thread.IsRunning());
    EXPECT_EQ(thread.runs, 0);
}
