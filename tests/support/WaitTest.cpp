// The paced wait asks a costly condition at most once per interval, and still ends as soon as it holds.

#include "tests/support/Wait.h"

#include <gtest/gtest.h>

#include <QtCore/QTimer>

#include <chrono>

namespace
{
using namespace std::chrono_literals;
using tessel::test::WaitForEvery;

TEST(WaitForEveryTest, AsksAtMostOncePerIntervalUntilItsTimeOut)
{
    int asked = 0;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(WaitForEvery(100ms, [&] { return ++asked < 0; }, 450ms));
    const auto took = std::chrono::steady_clock::now() - start;
    EXPECT_GE(took, 450ms);
    // Once at the start and once per 100 ms of the 450: a busy machine may ask fewer times, never more.
    EXPECT_GE(asked, 1);
    EXPECT_LE(asked, 5);
}

TEST(WaitForEveryTest, EndsAtTheFirstAskThatHoldsAndDeliversEventsBetween)
{
    bool fired = false;
    QTimer::singleShot(0, [&fired] { fired = true; });
    int asked = 0;
    EXPECT_TRUE(WaitForEvery(50ms, [&] { return ++asked == 3; }, 30s));
    EXPECT_EQ(asked, 3);
    EXPECT_TRUE(fired);
}
} // namespace
