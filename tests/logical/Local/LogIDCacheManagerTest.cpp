#include "logical/Local/LogIDCacheManager.h"

#include "tests/support/LogCapture.h"

#include <Tamber/Singleton.h>

#include <gtest/gtest.h>

namespace tessel
{
namespace
{
CLogIDCacheManager* Cache()
{
    return Tamber::CSingleton<CLogIDCacheManager>::Instance();
}

unsigned int Lookup(const AlarmLogIDKey& key)
{
    unsigned int logID = 0xFFFFFFFF;
    Cache()->GetLogID(logID, key);
    return logID;
}

TEST(LogIDCacheManagerTest, KeepsTheFirstValidIDPerAlarmAndPulse)
{
    EXPECT_FALSE(Cache()->SetCache({7, 0xFFFFFFFF}, 0xFFFFFFFF));
    EXPECT_TRUE(Cache()->IsCacheEmpty());

    EXPECT_TRUE(Cache()->SetCache({7, 0xFFFFFFFF}, 10));
    EXPECT_TRUE(Cache()->SetCache({7, 3}, 11)); // a pulse of the same alarm is a key of its own
    EXPECT_FALSE(Cache()->SetCache({7, 0xFFFFFFFF}, 12));

    EXPECT_EQ(Lookup({7, 0xFFFFFFFF}), 10u);
    EXPECT_EQ(Lookup({7, 3}), 11u);
}

TEST(LogIDCacheManagerTest, AMissLeavesTheIDAndOneDebugLine)
{
    test::CLogCapture capture;
    unsigned int logID = 5;
    EXPECT_FALSE(Cache()->GetLogID(logID, {9, 2}));
    EXPECT_EQ(logID, 5u);
    const auto lines = capture.LinesAt("DEBUG");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].category, "CLogIDCacheManager");
    EXPECT_EQ(lines[0].message, "Failed to get logID from cache. idAlarm = 9, noPlus = 2.");
}

TEST(LogIDCacheManagerTest, ACleaningPassDropsEntriesOf300SecondsAndMore)
{
    const time_t before = time(nullptr);
    ASSERT_TRUE(Cache()->SetCache({1, 1}, 100));
    const time_t after = time(nullptr);

    Cache()->ClearExpiredCache(before + 299);
    EXPECT_EQ(Lookup({1, 1}), 100u);
    Cache()->ClearExpiredCache(after + 300);
    EXPECT_TRUE(Cache()->IsCacheEmpty());
}

TEST(LogIDCacheManagerTest, UninitEmptiesTheCacheAndInitStartsOneThread)
{
    Cache()->Init();
    Cache()->Init();
    EXPECT_TRUE(Cache()->IsRunning());
    ASSERT_TRUE(Cache()->SetCache({1, 1}, 100));

    Cache()->Uninit();
    EXPECT_FALSE(Cache()->IsStarted());
    EXPECT_FALSE(Cache()->IsRunning());
    EXPECT_TRUE(Cache()->IsCacheEmpty());
    EXPECT_EQ(Lookup({1, 1}), 0xFFFFFFFFu);
}
} // namespace
} // namespace tessel
