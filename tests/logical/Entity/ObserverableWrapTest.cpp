/*
 * Checks when observers may leave the list of CObserverableWrap and what a running notification
 * round does with them. Probes record the rounds they were called in, and an action run inside the
 * update lets a test unregister in the middle of a round, from the same thread or another one.
 * Asynchronous removal returns at once and still counts in that round, while synchronous removal
 * from another thread waits for the round to end. The order of registration is the order of calls,
 * and the tests depend on it.
 */
#include "logical/Entity/ObserverableWrap.h"
#include <PluginAPI/Entity/BaseObserver.h>

#include "tests/support/ScopeGuard.h"
#include "tests/support/Wait.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace
{
class IProbeObserver : public tessel::IBaseObserver
{
public:
    virtual void UpdateProbe(const int& round) = 0;
    virtual ~IProbeObserver() = default;
};

// Records the rounds it was called in; runs an optional action inside its update.
class CProbe : public IProbeObserver
{
public:
    // The lock ends before the action runs, so the action may take its time, or wait for another
    // thread, without blocking Rounds.
    void UpdateProbe(const int& round) override
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_rounds.push_back(round);
        }
        if (m_action)
        {
            m_action();
        }
    }

    std::vector<int> Rounds() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_rounds;
    }

    // Not guarded by the mutex: change it only while no round is running.
    std::function<void()> m_action;

private:
    mutable std::mutex m_mutex;
    std::vector<int> m_rounds;
};

using CWrap = tessel::CObserverableWrap<IProbeObserver>;

void Round(CWrap& wrap, int round)
{
    wrap.NotifyObservers(&IProbeObserver::UpdateProbe, round);
}

// The two ways to leave answer differently for null: the asynchronous one refuses it, the
// synchronous one reports true.
TEST(ObserverableWrapTest, NullObserverIsRefused)
{
    CWrap wrap;
    EXPECT_FALSE(wrap.RegisterObserver(nullptr));
    EXPECT_FALSE(wrap.AsyncUnregisterObserver(nullptr));
    EXPECT_TRUE(wrap.SyncUnregisterObserver(nullptr));
}

// Registrations aren't merged. Two entries give round 1 twice, one removal leaves a single call in
// round 2, and after the second removal round 3 reaches nobody.
TEST(ObserverableWrapTest, DoubleRegistrationIsNotifiedTwiceAndOneUnregistrationRemovesOneEntry)
{
    CWrap wrap;
    CProbe probe;
    ASSERT_TRUE(wrap.RegisterObserver(&probe));
    ASSERT_TRUE(wrap.RegisterObserver(&probe));
    Round(wrap, 1);
    EXPECT_EQ(probe.Rounds(), (std::vector<int>{1, 1}));

    EXPECT_TRUE(wrap.AsyncUnregisterObserver(&probe));
    Round(wrap, 2);
    EXPECT_TRUE(wrap.SyncUnregisterObserver(&probe));
    Round(wrap, 3);
    EXPECT_EQ(probe.Rounds(), (std::vector<int>{1, 1, 2}));
}

TEST(ObserverableWrapTest, AsyncUnregistrationInsideARoundIsHonouredInThatRoundAndAfterIt)
{
    CWrap wrap;
    CProbe first;
    CProbe second;
    CProbe third;
    // The first probe removes one that is still to be called and itself, the entry being visited.
    // The round must skip the second and still reach the third.
    first.m_action = [&]
    {
        EXPECT_TRUE(wrap.AsyncUnregisterObserver(&second));
        EXPECT_TRUE(wrap.AsyncUnregisterObserver(&first));
    };
    wrap.RegisterObserver(&first);
    wrap.RegisterObserver(&second);
    wrap.RegisterObserver(&third);

    Round(wrap, 1);
    first.m_action = nullptr;
    Round(wrap, 2);

    EXPECT_EQ(first.Rounds(), (std::vector<int>{1}));
    EXPECT_TRUE(second.Rounds().empty());
    EXPECT_EQ(third.Rounds(), (std::vector<int>{1, 2}));
}

TEST(ObserverableWrapTest, AsyncUnregistrationFromAnotherThreadDuringARoundIsPendingUntilTheRoundTakesIt)
{
    CWrap wrap;
    CProbe blocker;
    CProbe later;
    std::atomic<bool> unregistered{false};
    blocker.m_action = [&]
    {
        // The answer is true although the removal can't be carried out yet, as the round is in
        // progress.
        std::thread other([&] { unregistered = wrap.AsyncUnregisterObserver(&later); });
        other.join(); // returns at once although the round holds the list
    };
    wrap.RegisterObserver(&blocker);
    wrap.RegisterObserver(&later);

    Round(wrap, 1);
    blocker.m_action = nullptr;
    Round(wrap, 2);

    EXPECT_TRUE(unregistered);
    // The probe was registered after the blocker, so the pending removal is taken up before its
    // turn in round 1 comes.
    EXPECT_TRUE(later.Rounds().empty());
    EXPECT_EQ(blocker.Rounds(), (std::vector<int>{1, 2}));
}

TEST(ObserverableWrapTest, SyncUnregistrationFromAnotherThreadWaitsForTheRunningRound)
{
    CWrap wrap;
    CProbe blocker;
    CProbe later;
    std::atomic<bool> returned{false};
    std::thread other;
    // Declared after the thread, so it runs before the thread's destructor. Without it, an ASSERT
    // that leaves early would destroy a joinable std::thread, which ends the program.
    tessel::test::CScopeGuard joinOther(tessel::test::Join(other));
    // Starts as true so that the check at the end fails if the action never ran.
    bool returnedDuringRound = true;
    blocker.m_action = [&]
    {
        other = std::thread(
            [&]
            {
                wrap.SyncUnregisterObserver(&later);
                returned = true;
            });
        // It keeps retrying while this round holds the list.
        returnedDuringRound = tessel::test::WaitFor([&] { return returned.load(); }, std::chrono::milliseconds(100));
    };
    wrap.RegisterObserver(&blocker);
    wrap.RegisterObserver(&later);

    Round(wrap, 1);
    ASSERT_TRUE(tessel::test::WaitFor([&] { return returned.load(); }));
    other.join();
    // Otherwise round 2 would start another thread and wait again.
    blocker.m_action = nullptr;
    Round(wrap, 2);

    // False is the wanted result: the 100 ms wait inside the round ran out while the other thread
    // was still held up.
    EXPECT_FALSE(returnedDuringRound);
    EXPECT_EQ(later.Rounds(), (std::vector<int>{1})); // still called in the round it waited for
    EXPECT_EQ(blocker.Rounds(), (std::vector<int>{1, 2}));
}
// An observer that leaves synchronously from inside a round on the round's own thread would wait for
// itself for ever (and try a mutex its thread holds): it leaves like an asynchronous one instead.
TEST(ObserverableWrapTest, SyncUnregistrationInsideARoundOnItsOwnThreadDoesNotWaitForItself)
{
    struct World
    {
        CWrap wrap;
        CProbe first;
        CProbe second;
        std::atomic<bool> done{false};
    };
    // Shared with the round's thread, which must not outlive what it uses if the round never ends.
    auto world = std::make_shared<World>();
    // Captures a plain pointer because the action is itself stored in World; a shared_ptr here
    // would make World own itself and never be freed.
    world->first.m_action = [raw = world.get()]
    {
        EXPECT_TRUE(raw->wrap.SyncUnregisterObserver(&raw->second));
        EXPECT_TRUE(raw->wrap.SyncUnregisterObserver(&raw->first));
    };
    world->wrap.RegisterObserver(&world->first);
    world->wrap.RegisterObserver(&world->second);

    std::thread round(
        [world]
        {
            Round(world->wrap, 1);
            world->done = true;
        });
    // The time limit turns a deadlock into a failed test. The stuck thread is detached, as it
    // can't be joined, and its own shared_ptr keeps World alive for it.
    if (!tessel::test::WaitFor([&] { return world->done.load(); }, std::chrono::seconds(5)))
    {
        round.detach();
        FAIL() << "the round waits for its own observer";
    }
    // Joined before the action is cleared, so the two threads never touch it at the same time.
    round.join();
    world->first.m_action = nullptr;
    Round(world->wrap, 2);

    // The same result as for asynchronous removal inside a round: the first is called once, the
    // second not at all.
    EXPECT_EQ(world->first.Rounds(), (std::vector<int>{1}));
    EXPECT_TRUE(world->second.Rounds().empty());
}
} // namespace
