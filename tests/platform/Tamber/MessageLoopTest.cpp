#include "tests/support/ScopeGuard.h"
#include "tests/support/Wait.h"

#include <Tamber/MessageLoop.h>

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace
{
class CFunctionTask : public Tamber::CTask
{
public:
    explicit CFunctionTask(std::function<void()> work, std::atomic<int>* destroyed = nullptr)
        : m_work(std::move(work)), m_destroyed(destroyed)
    {
    }
    ~CFunctionTask() override
    {
        if (m_destroyed != nullptr)
        {
            ++*m_destroyed;
        }
    }
    void Exec() override { m_work(); }

private:
    std::function<void()> m_work;
    std::atomic<int>* m_destroyed;
};

// Asks to run again until it has run `runs` times.
class CCountingDelayTask : public Tamber::CDelayTask
{
public:
    CCountingDelayTask(int runs, std::atomic<int>& ran, std::atomic<bool>& destroyed, std::atomic<bool>& onLoopThread,
                       const Tamber::CMessageLoopBase& loop)
        : m_runs(runs), m_ran(ran), m_destroyed(destroyed), m_onLoopThread(onLoopThread), m_loop(loop)
    {
    }
    ~CCountingDelayTask() override
    {
        m_onLoopThread = m_loop.IsCurrentThread();
        m_destroyed = true;
    }
    void Exec() override
    {
        if (++m_ran >= m_runs)
        {
            SetDelay(false);
        }
    }

private:
    int m_runs;
    std::atomic<int>& m_ran;
    std::atomic<bool>& m_destroyed;
    std::atomic<bool>& m_onLoopThread;
    const Tamber::CMessageLoopBase& m_loop;
};

// Holds the loop's thread inside a task until released, so the queue behind it can be inspected.
class CGate
{
public:
    Tamber::CTask* BlockingTask()
    {
        return new CFunctionTask(
            [this]
            {
                m_entered = true;
                std::unique_lock<std::mutex> lock(m_mutex);
                m_released.wait(lock, [this] { return m_open; });
            });
    }
    bool WaitEntered() const
    {
        return tessel::test::WaitFor([this] { return m_entered.load(); });
    }
    void Open()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_open = true;
        }
        m_released.notify_all();
    }

private:
    std::atomic<bool> m_entered{false};
    std::mutex m_mutex;
    std::condition_variable m_released;
    bool m_open = false;
};

constexpr int kShortDelayMs = 5;
} // namespace

TEST(MessageLoopTest, TasksFromSeveralThreadsRunOneAtATimeOnTheLoopThreadInPostingOrder)
{
    Tamber::CMessageLoopWorkThread loop;
    ASSERT_TRUE(loop.Start());
    constexpr int kThreads = 4;
    constexpr int kPerThread = 500;
    std::mutex mutex;
    std::vector<std::pair<int, int>> ran;
    std::atomic<int> running{0};
    std::atomic<bool> overlapped{false};
    std::atomic<bool> offLoopThread{false};
    // The queued tasks use the locals above: the loop ends before they do.
    tessel::test::CScopeGuard stopLoop([&] { loop.Stop(); });

    std::vector<std::thread> posters;
    for (int t = 0; t < kThreads; ++t)
    {
        posters.emplace_back(
            [&, t]
            {
                for (int i = 0; i < kPerThread; ++i)
                {
                    loop.PostTask(new CFunctionTask(
                        [&, t, i]
                        {
                            overlapped = overlapped || ++running > 1;
                            offLoopThread = offLoopThread || !loop.IsCurrentThread();
                            {
                                std::lock_guard<std::mutex> lock(mutex);
                                ran.emplace_back(t, i);
                            }
                            --running;
                        }));
                }
            });
    }
    for (std::thread& poster : posters)
    {
        poster.join();
    }
    ASSERT_TRUE(tessel::test::WaitFor(
        [&]
        {
            std::lock_guard<std::mutex> lock(mutex);
            return ran.size() == kThreads * kPerThread;
        }));
    EXPECT_FALSE(overlapped);
    EXPECT_FALSE(offLoopThread);
    EXPECT_FALSE(loop.IsCurrentThread());
    std::vector<int> next(kThreads, 0);
    for (const auto& [thread, sequence] : ran)
    {
        EXPECT_EQ(sequence, next[thread]) << "thread " << thread;
        next[thread] = sequence + 1;
    }
}

TEST(MessageLoopTest, PriorityTaskGoesToTheHeadAndWaitingTasksAreCounted)
{
    Tamber::CMessageLoopWorkThread loop;
    CGate gate;
    std::vector<int> order;
    loop.PostTask(gate.BlockingTask());
    tessel::test::CScopeGuard stopLoop(
        [&]
        {
            gate.Open();
            loop.Stop();
        });
    ASSERT_TRUE(loop.Start());
    ASSERT_TRUE(gate.WaitEntered());

    loop.PostTask(new CFunctionTask([&] { order.push_back(1); }));
    loop.PostTask(new CFunctionTask([&] { order.push_back(2); }));
    loop.PostPriorityTask(new CFunctionTask([&] { order.push_back(0); }));
    EXPECT_EQ(loop.GetWorkTaskCount(), 3u);

    gate.Open();
    ASSERT_TRUE(tessel::test::WaitFor([&] { return loop.GetWorkTaskCount() == 0; }));
    loop.Stop();
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
}

TEST(MessageLoopTest, StopRunsWhatIsQueuedAndDeletesWhatComesAfter)
{
    Tamber::CMessageLoopWorkThread loop;
    CGate gate;
    std::atomic<int> ran{0};
    std::atomic<int> destroyed{0};
    loop.PostTask(gate.BlockingTask());
    tessel::test::CScopeGuard stopLoop(
        [&]
        {
            gate.Open();
            loop.Stop();
        });
    ASSERT_TRUE(loop.Start());
    ASSERT_TRUE(gate.WaitEntered());
    for (int i = 0; i < 10; ++i)
    {
        loop.PostTask(new CFunctionTask([&] { ++ran; }, &destroyed));
    }

    std::thread stopper([&] { loop.Stop(); });
    tessel::test::CScopeGuard joinStopper(
        [&]
        {
            gate.Open();
            tessel::test::Join(stopper)();
        });
    // Once Stop has begun, a post is refused and its task deleted at once, unrun. The loop sits in the
    // gate meanwhile, so nothing else is deleted.
    int accepted = 0;
    ASSERT_TRUE(tessel::test::WaitFor(
        [&]
        {
            const int before = destroyed;
            if (loop.PostTask(new CFunctionTask([&] { ++ran; }, &destroyed)))
            {
                ++accepted;
                return false;
            }
            EXPECT_EQ(destroyed, before + 1);
            return true;
        }));
    gate.Open();
    stopper.join();

    EXPECT_FALSE(loop.IsRunning());
    EXPECT_EQ(loop.GetWorkTaskCount(), 0u);
    EXPECT_EQ(ran, 10 + accepted);
    EXPECT_EQ(destroyed, 10 + accepted + 1);
    EXPECT_FALSE(loop.PostTask(new CFunctionTask([&] { ++ran; })));
}

TEST(MessageLoopTest, DelayTaskRunsAgainWhileFlaggedAndIsDestroyedOnTheLoopThreadOnceClear)
{
    Tamber::CMessageLoopWorkThread loop(kShortDelayMs);
    ASSERT_TRUE(loop.Start());
    std::atomic<int> ran{0};
    std::atomic<bool> destroyed{false};
    std::atomic<bool> onLoopThread{false};
    tessel::test::CScopeGuard stopLoop([&] { loop.Stop(); });
    ASSERT_TRUE(loop.PostDelayTask(new CCountingDelayTask(3, ran, destroyed, onLoopThread, loop)));

    ASSERT_TRUE(tessel::test::WaitFor([&] { return destroyed.load(); }));
    EXPECT_EQ(ran, 3);
    EXPECT_TRUE(onLoopThread);
}

TEST(MessageLoopTest, DelayTaskStillWaitingAtStopIsDestroyedOnTheLoopThreadWithoutRunning)
{
    Tamber::CMessageLoopWorkThread loop(600000);
    ASSERT_TRUE(loop.Start());
    std::atomic<int> ran{0};
    std::atomic<bool> destroyed{false};
    std::atomic<bool> onLoopThread{false};
    loop.PostDelayTask(new CCountingDelayTask(1, ran, destroyed, onLoopThread, loop));

    loop.Stop();
    EXPECT_TRUE(destroyed);
    EXPECT_TRUE(onLoopThread);
    EXPECT_EQ(ran, 0);
}

TEST(MessageLoopTest, TasksPostedBeforeStartRunAfterIt)
{
    Tamber::CMessageLoopWorkThread loop;
    std::atomic<int> ran{0};
    loop.PostTask(new CFunctionTask([&] { ++ran; }));
    EXPECT_EQ(loop.GetWorkTaskCount(), 1u);
    ASSERT_TRUE(loop.Start());
    EXPECT_FALSE(loop.Start());
    loop.Stop();
    EXPECT_EQ(ran, 1);
}

TEST(MessageLoopTest, ProcessWideLoopsAreDistinctAndStartedByTheApplication)
{
    auto* notify = Tamber::CSingleton<Tamber::CMessageLoopForNotify>::Instance();
    auto* netSdk = Tamber::CSingleton<Tamber::CMessageLoopForNetSDK>::Instance();
    auto* cleanup = Tamber::CSingleton<Tamber::CMessageLoopForCleanup>::Instance();
    EXPECT_EQ(notify, Tamber::CSingleton<Tamber::CMessageLoopForNotify>::Instance());
    EXPECT_NE(static_cast<Tamber::CMessageLoopBase*>(notify), static_cast<Tamber::CMessageLoopBase*>(netSdk));
    EXPECT_NE(static_cast<Tamber::CMessageLoopBase*>(netSdk), static_cast<Tamber::CMessageLoopBase*>(cleanup));
    EXPECT_FALSE(notify->IsRunning());

    ASSERT_TRUE(notify->Start());
    std::atomic<bool> ranOnNotify{false};
    tessel::test::CScopeGuard stopNotify([&] { notify->Stop(); });
    notify->PostTask(new CFunctionTask([&] { ranOnNotify = notify->IsCurrentThread(); }));
    notify->Stop();
    EXPECT_TRUE(ranOnNotify);
}
