#include "logical/Alarm/PrioritizeDisplayLatestAlarmCenter.h"
#include "logical/Alarm/MessageLoopForAlarm.h"
#include "tests/support/ScopeGuard.h"
#include "tests/support/Wait.h"

#include <Tamber/MessageLoop.h>
#include <Tamber/Singleton.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <mutex>
#include <vector>

namespace tessel
{
namespace
{
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class CKeyObserver : public CPrioritizeDisplayLatestAlarmObserver
{
public:
    void UpdateState(const Param& param) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        EXPECT_EQ(param.iKind, 0);
        EXPECT_TRUE(Tamber::CSingleton<Tamber::CMessageLoopForNotify>::Instance()->IsCurrentThread());
        m_keys.push_back(param.uiKey);
    }
    // The keys told since the last call.
    std::vector<std::uint32_t> Take()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        std::vector<std::uint32_t> keys;
        keys.swap(m_keys);
        return keys;
    }

private:
    std::mutex m_mutex;
    std::vector<std::uint32_t> m_keys;
};

class PrioritizeDisplayLatestAlarmCenterTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        center->SetClock([this] { return now.load(); });
        ASSERT_TRUE(center->RegisterObserver(&observer));
        notify->Start();
    }
    void TearDown() override
    {
        notify->Stop();
        center->ClearAlarm();
        center->SyncUnregisterObserver(&observer);
        center->SetClock(nullptr);
    }

    // One cycle at the time given, then what the observer was told.
    std::vector<std::uint32_t> Cycle(std::time_t time)
    {
        now = time;
        center->Run();
        // Stop runs every notification already posted.
        notify->Stop();
        notify->Start();
        return observer.Take();
    }

    CPrioritizeDisplayLatestAlarmCenter* center = Tamber::CSingleton<CPrioritizeDisplayLatestAlarmCenter>::Instance();
    Tamber::CMessageLoopForNotify* notify = Tamber::CSingleton<Tamber::CMessageLoopForNotify>::Instance();
    CKeyObserver observer;
    std::atomic<std::time_t> now{1000};
};

TEST_F(PrioritizeDisplayLatestAlarmCenterTest, AtMostFourShownEachForFiveSeconds)
{
    for (std::uint32_t key : {1u, 2u, 3u, 4u, 5u, 6u})
    {
        center->PushAlarm(key);
    }
    EXPECT_THAT(Cycle(1000), ElementsAre(1u, 2u, 3u, 4u));
    EXPECT_THAT(Cycle(1004), IsEmpty());
    EXPECT_THAT(Cycle(1005), ElementsAre(5u, 6u));
    // Two places are free: a new key goes at the next cycle; a repeated key is shown again.
    center->PushAlarm(7);
    center->PushAlarm(7);
    center->PushAlarm(8);
    EXPECT_THAT(Cycle(1005), ElementsAre(7u, 7u));
    EXPECT_THAT(Cycle(1009), IsEmpty());
    EXPECT_THAT(Cycle(1010), ElementsAre(8u));
}

// Under a flood the pop-up shows the newest waiting alarms, not those of long ago: the waiting keys are bounded.
TEST_F(PrioritizeDisplayLatestAlarmCenterTest, TheOldestWaitingKeysGoBeyondTheBound)
{
    constexpr std::uint32_t kOver = 5;
    for (std::uint32_t key = 1; key <= CPrioritizeDisplayLatestAlarmCenter::kMaxWaiting + kOver; ++key)
    {
        center->PushAlarm(key);
    }
    EXPECT_THAT(Cycle(1000), ElementsAre(kOver + 1, kOver + 2, kOver + 3, kOver + 4));
    // The rest wait in their order, the newest last.
    std::vector<std::uint32_t> released;
    std::time_t time = 1000;
    while (released.size() < CPrioritizeDisplayLatestAlarmCenter::kMaxWaiting - 4)
    {
        time += CPrioritizeDisplayLatestAlarmCenter::kShownSeconds;
        const std::vector<std::uint32_t> keys = Cycle(time);
        ASSERT_EQ(keys.size(), 4u);
        released.insert(released.end(), keys.begin(), keys.end());
    }
    EXPECT_EQ(released.front(), kOver + 5);
    EXPECT_EQ(released.back(), CPrioritizeDisplayLatestAlarmCenter::kMaxWaiting + kOver);
    EXPECT_THAT(Cycle(time + CPrioritizeDisplayLatestAlarmCenter::kShownSeconds), IsEmpty());
}

TEST_F(PrioritizeDisplayLatestAlarmCenterTest, ClearFreesEveryPlace)
{
    for (std::uint32_t key : {1u, 2u, 3u, 4u, 5u})
    {
        center->PushAlarm(key);
    }
    EXPECT_THAT(Cycle(1000), ElementsAre(1u, 2u, 3u, 4u));
    center->ClearAlarm();
    center->PushAlarm(9);
    EXPECT_THAT(Cycle(1001), ElementsAre(9u));
}

TEST_F(PrioritizeDisplayLatestAlarmCenterTest, ClearDoesNotCallOffPostedNotifications)
{
    std::promise<void> release;
    struct CHold : Tamber::CTask
    {
        explicit CHold(std::shared_future<void> f) : future(std::move(f)) {}
        void Exec() override { future.wait(); }
        std::shared_future<void> future;
    };
    ASSERT_TRUE(notify->PostTask(new CHold(release.get_future().share())));
    center->PushAlarm(1);
    now = 1000;
    center->Run();
    center->ClearAlarm();
    release.set_value();
    EXPECT_THAT(Cycle(1000), ElementsAre(1u));
}

TEST_F(PrioritizeDisplayLatestAlarmCenterTest, StartAndStopRunOnce)
{
    center->InitCenter();
    EXPECT_TRUE(center->IsRunning());
    center->InitCenter();
    center->UninitCenter();
    EXPECT_FALSE(center->IsRunning());
    center->UninitCenter();
    EXPECT_FALSE(center->IsRunning());
}

// Started, the centre's own thread releases the keys, and frees their places once the clock has gone on.
TEST_F(PrioritizeDisplayLatestAlarmCenterTest, StartedItsThreadReleasesAndExpiresTheKeys)
{
    for (std::uint32_t key : {1u, 2u, 3u, 4u, 5u})
    {
        center->PushAlarm(key);
    }
    center->InitCenter();
    test::CScopeGuard stop([this] { center->UninitCenter(); });
    std::vector<std::uint32_t> told;
    const auto tell = [&](std::size_t count)
    {
        return test::WaitFor(
            [&]
            {
                const std::vector<std::uint32_t> keys = observer.Take();
                told.insert(told.end(), keys.begin(), keys.end());
                return told.size() >= count;
            });
    };
    ASSERT_TRUE(tell(4));
    EXPECT_THAT(told, ElementsAre(1u, 2u, 3u, 4u));

    now = 1000 + CPrioritizeDisplayLatestAlarmCenter::kShownSeconds;
    ASSERT_TRUE(tell(5));
    EXPECT_THAT(told, ElementsAre(1u, 2u, 3u, 4u, 5u));
}

TEST(MessageLoopForAlarmTest, LoopDelayIsHalfASecond)
{
    CMessageLoopForAlarm loop;
    EXPECT_EQ(loop.GetDelayMs(), 500);
    EXPECT_FALSE(loop.IsRunning());
}
} // namespace
} // namespace tessel
