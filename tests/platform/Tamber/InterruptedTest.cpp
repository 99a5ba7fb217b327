#include <Tamber/Interrupted.h>

#include <gtest/gtest.h>

#include <thread>

TEST(InterruptedTest, WakeupBeforeWaitIsNotLost)
{
    Tamber::CInterrupted record;
    record.Wakeup();
    EXPECT_TRUE(record.Wait(0));
    EXPECT_TRUE(record.Wait());
    EXPECT_TRUE(record.IsWokenUp());
}

TEST(InterruptedTest, WaitWithoutWakeupTimesOut)
{
    Tamber::CInterrupted record;
    EXPECT_FALSE(record.Wait(0));
    EXPECT_FALSE(record.Wait(-5));
    EXPECT_FALSE(record.IsWokenUp());
}

TEST(InterruptedTest, WakeupFromAnotherThreadReleasesTheWaiter)
{
    Tamber::CInterrupted record;
    std::thread worker([&] { record.Wakeup(); });
    EXPECT_TRUE(record.Wait());
    worker.join();
}
