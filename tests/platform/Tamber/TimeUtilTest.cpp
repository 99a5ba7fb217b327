/*
 * Checks that the text, time-of-day, day-shift and device-record conversions of Tamber::TimeUtil
 * agree with known instants and with each other in local time. The fixture sets a fixed zone
 * before each test, since expected texts such as "2020-09-13 14:26:40" for 1600000000 hold only
 * there. Conversions are run forth and back where both directions exist, and unusable input has to
 * come back as 0.
 */
#include <Tamber/TimeUtil.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

namespace
{
// A zone with daylight saving (POSIX rule, needs no zone files), so round trips cross a change.
class TimeUtilTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // UTC+1 in winter and UTC+2 in summer. The setting belongs to the process, and tzset()
        // makes the C library take it up.
        setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
        tzset();
    }
};
} // namespace

TEST_F(TimeUtilTest, DatetimeTextRoundTripsAndOrdersAsTimeDoes)
{
    EXPECT_EQ(Tamber::TimeUtil::TimeT2StrDatetime(0), "1970-01-01 01:00:00");
    EXPECT_EQ(Tamber::TimeUtil::TimeT2StrDatetime(1600000000), "2020-09-13 14:26:40");
    std::string previousText;
    // 1711846800 is the very second of the spring change in 2024, where the clock jumps from 02:00
    // to 03:00.
    for (const time_t time : {time_t(86400), time_t(999999999), time_t(1600000000), time_t(1711846800),
                              time_t(1900000000), time_t(4102444799)})
    {
        const std::string text = Tamber::TimeUtil::TimeT2StrDatetime(time);
        EXPECT_EQ(text.size(), 19u);
        EXPECT_EQ(Tamber::TimeUtil::StrDatetime2TimeT(text), time) << text;
        EXPECT_LT(previousText, text);
        previousText = text;
    }
}

TEST_F(TimeUtilTest, BadDatetimeTextGivesZero)
{
    // The last text has a valid form but names a time skipped by the 2020 spring change.
    for (const std::string text :
         {"", "2020-09-13", "2020-09-13 14:26", "2020/09/13 14:26:40", "2020-02-30 00:00:00", "2020-09-13 24:00:00",
          "2020-13-01 00:00:00", "2020-09-13T14:26:40", "20x0-09-13 14:26:40", "2020-03-29 02:30:00"})
    {
        EXPECT_EQ(Tamber::TimeUtil::StrDatetime2TimeT(text), 0) << text;
    }
}

TEST_F(TimeUtilTest, TimeOfDayTextRoundTripsThroughToday)
{
    EXPECT_EQ(Tamber::TimeUtil::TimeT2StrTime(1600000000), "14:26:40");
    for (const std::string text : {"00:00:00", "08:05:09", "23:59:59"})
    {
        const time_t time = Tamber::TimeUtil::StrTime2TimeT(text);
        EXPECT_EQ(Tamber::TimeUtil::TimeT2StrTime(time), text);
        EXPECT_EQ(Tamber::TimeUtil::TimeT2StrDatetime(time).substr(0, 10),
                  Tamber::TimeUtil::TimeT2StrDatetime(std::time(nullptr)).substr(0, 10));
    }
    EXPECT_EQ(Tamber::TimeUtil::StrTime2TimeT("8:05:09"), 0);
    EXPECT_EQ(Tamber::TimeUtil::StrTime2TimeT("08:60:00"), 0);
}

TEST_F(TimeUtilTest, GotoDayGivesTheStartOfTheDayNDaysAway)
{
    const time_t today = Tamber::TimeUtil::GotoDay(0);
    const time_t now = std::time(nullptr);
    EXPECT_LE(today, now);
    EXPECT_EQ(Tamber::TimeUtil::TimeT2StrDatetime(today).substr(0, 10),
              Tamber::TimeUtil::TimeT2StrDatetime(now).substr(0, 10));
    for (const int n : {-7, -1, 1, 30})
    {
        const std::string text = Tamber::TimeUtil::TimeT2StrDatetime(Tamber::TimeUtil::GotoDay(n));
        EXPECT_EQ(text.substr(11), "00:00:00") << n;
        // 23 to 25 hours a day, whatever daylight saving does.
        const double days = std::difftime(Tamber::TimeUtil::GotoDay(n), today) / 86400.0;
        // A single 23-hour day counts as 0.958, which is 0.042 off and inside the 0.05 allowed per
        // day.
        EXPECT_NEAR(days, n, 0.05 * (n < 0 ? -n : n));
    }
}

namespace
{
struct DeviceTime
{
    unsigned short wYear;
    unsigned char byMonth, byDay, byHour, byMinute, bySecond;
};
} // namespace

TEST_F(TimeUtilTest, DeviceTimeRecordGivesItsLocalTime)
{
    // The conversion reads the fields of a type declared here, so it depends on the field names.
    // Months count from 1.
    EXPECT_EQ(Tamber::TimeUtil::DVRTime2TimeTEx(DeviceTime{2020, 9, 13, 14, 26, 40}), 1600000000);
    EXPECT_EQ(Tamber::TimeUtil::DVRTime2TimeTEx(DeviceTime{2020, 2, 30, 0, 0, 0}), 0);
    EXPECT_EQ(Tamber::TimeUtil::DVRTime2TimeTEx(DeviceTime{0, 0, 0, 0, 0, 0}), 0);
}
