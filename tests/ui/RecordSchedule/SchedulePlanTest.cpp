// The device day plans of the recording and snapshot configurations and the editor's segments.
#include "ui/RecordSchedule/SchedulePlan.h"
#include "ui/RecordSchedule/LocalCaptureCfg.h"
#include "ui/RecordSchedule/LocalRecordCfg.h"
#include "ui/RecordSchedule/RecordScheduleParameter.h"

#include <OxelGUIToolkit/UiSingleton.h>

#include <QtCore/QTime>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <utility>
#include <vector>

namespace Tessel::test
{
namespace
{
// The types used here are 1 for continuous, 2 for event and 3 for command; other values are given
// on purpose to see how unknown types are treated.
OxelGUIToolkit::ScheduleData Segment(QTime start, QTime end, int type)
{
    OxelGUIToolkit::ScheduleData segment;
    segment.startTime = start;
    segment.endTime = end;
    segment.segmentType = type;
    return segment;
}

// One round trip: the segment always starts at 08:30, is packed to `bytes` and is read back from
// them.
struct PackedSegment
{
    int type;
    // The code written for an event segment. The caller passes it because the plans differ: the
    // recording plan uses 13 and the snapshot plan 8.
    std::uint8_t eventCode;
    QTime end;
    std::vector<std::uint8_t> bytes; // start hour, start minute, stop hour, stop minute, code
};

class SchedulePlanPackTest : public ::testing::TestWithParam<PackedSegment>
{
};

TEST_P(SchedulePlanPackTest, ASegmentPacksToItsBytesAndReadsBack)
{
    const PackedSegment& c = GetParam();
    // Room for a day's slots at 8 bytes each. The slots left at zero run from 00:00 to 00:00, and
    // a segment that starts where it ends is skipped in reading, so exactly one comes back.
    std::uint8_t area[SchedulePlan::kSegmentsPerDay * 8] = {};
    SchedulePlan::PackDay({Segment(QTime(8, 30), c.end, c.type)}, area, 8, c.eventCode);
    EXPECT_EQ(std::vector<std::uint8_t>(area, area + 5), c.bytes);
    // With the all-day flag false, neither the type code 0 nor the replace mode has any effect.
    const auto day = SchedulePlan::ReadDay(area, 8, false, 0, SchedulePlan::AllDay::ReplaceAll);
    ASSERT_EQ(day.size(), 1u);
    EXPECT_EQ(day[0].startTime, QTime(8, 30));
    EXPECT_EQ(day[0].endTime, c.end);
    // Unknown types come back as events.
    EXPECT_EQ(day[0].segmentType, c.type >= 1 && c.type <= 3 ? c.type : 2);
}

// An end of 23:59:59 is written as hour 24, minute 0. Type 1 gets code 0, type 2 the event code
// passed in, type 3 code 5, and an unknown type such as 7 gets 255.
INSTANTIATE_TEST_SUITE_P(Codes, SchedulePlanPackTest,
                         ::testing::Values(PackedSegment{1, 13, QTime(23, 59, 59), {8, 30, 24, 0, 0}},
                                           PackedSegment{2, 13, QTime(18, 0), {8, 30, 18, 0, 13}},
                                           PackedSegment{2, 8, QTime(18, 0), {8, 30, 18, 0, 8}},
                                           PackedSegment{3, 13, QTime(12, 15), {8, 30, 12, 15, 5}},
                                           PackedSegment{7, 13, QTime(9, 0), {8, 30, 9, 0, 255}}));

TEST(SchedulePlanTest, AnAllDayEntryReplacesEverySegmentOrOnlyTheFirst)
{
    std::uint8_t area[SchedulePlan::kSegmentsPerDay * 8] = {};
    SchedulePlan::PackDay({Segment(QTime(1, 0), QTime(2, 0), 2), Segment(QTime(3, 0), QTime(4, 0), 2)}, area, 8, 13);
    // Each read gets a fresh copy, so whatever ReadDay does to its buffer cannot reach the second
    // check.
    std::uint8_t copy[sizeof(area)];
    std::memcpy(copy, area, sizeof(area));
    // The all-day entry carries code 5, so both event segments give way to one command segment
    // over the whole day.
    const auto all = SchedulePlan::ReadDay(copy, 8, true, 5, SchedulePlan::AllDay::ReplaceAll);
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0].startTime, QTime(0, 0));
    EXPECT_EQ(all[0].endTime, QTime(23, 59, 59));
    EXPECT_EQ(all[0].segmentType, 3);
    std::memcpy(copy, area, sizeof(area));
    // Only the first slot is replaced: 01:00 to 02:00 becomes the whole day, and 03:00 to 04:00
    // stays behind it although the two now overlap.
    const auto first = SchedulePlan::ReadDay(copy, 8, true, 0, SchedulePlan::AllDay::ReplaceFirst);
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[0].endTime, QTime(23, 59, 59));
    EXPECT_EQ(first[1].startTime, QTime(3, 0));
}

// Works on the raw bytes of the recording plan in the shared parameter store. The store outlives a
// test, so SetUp clears the plan's bytes; the holiday flag and the capability are not cleared
// here, and tests that change them put them back.
class LocalRecordCfgTest : public ::testing::Test
{
protected:
    void SetUp() override { std::memset(Store()->m_recordV40.byData, 0, sizeof(Store()->m_recordV40.byData)); }
    static CRecordScheduleParameter* Store()
    {
        return OxelGUIToolkit::CUiSingleton<CRecordScheduleParameter>::Instance();
    }
    // A day's all-day entry has its flag in byte 0 and its type code in byte 1. The entries start
    // at 8 and are 64 bytes apart, so the seven of them end at 8 + 7 * 64 = 456, where the
    // segments begin.
    static std::uint8_t* AllDay(int day) { return Store()->m_recordV40.byData + 8 + day * 64; }
    // Eight slots of 36 bytes make 288 bytes a day; day 2 starts at 456 + 576 = 1032.
    static std::uint8_t* Segments(int day) { return Store()->m_recordV40.byData + 456 + day * 8 * 36; }

    // Gives the days 0 to 6 the same segment and sets no holiday key, so the holiday counts as
    // having no segment.
    static OxelGUIToolkit::WeekSchedule Week(const OxelGUIToolkit::ScheduleData& segment)
    {
        OxelGUIToolkit::WeekSchedule week;
        for (int day = 0; day < 7; ++day)
            week.insert(day, {segment});
        return week;
    }
};

TEST_F(LocalRecordCfgTest, AWholeWeekKeepsTheSegmentsOfDaysTheDeviceRecordsAllDay)
{
    // The device records day 2 all day and still holds a segment from 06:00 to 07:00 that the flag
    // hides. The other days have no flag.
    AllDay(2)[0] = 1;
    Segments(2)[0] = 6;
    Segments(2)[2] = 7;
    CLocalRecordCfg config;
    // Every day is whole, so day 2 keeps its flag and hidden segment and only takes the new type
    // code, 13 for events.
    config.SetScheduleTemplateData(Week(Segment(QTime(0, 0), QTime(23, 59, 59), 2)));
    EXPECT_EQ(AllDay(2)[0], 1);
    EXPECT_EQ(AllDay(2)[1], 13);
    EXPECT_EQ(Segments(2)[0], 6) << "the device's own segments stay";
    // Day 3 had no all-day flag, so its whole day is written as an ordinary segment that stops at
    // hour 24.
    EXPECT_EQ(Segments(3)[2], 24);
    EXPECT_EQ(Segments(3)[4], 13);

    // A week that is not whole clears every all-day flag.
    config.SetScheduleTemplateData(Week(Segment(QTime(8, 0), QTime(18, 0), 1)));
    EXPECT_EQ(AllDay(2)[0], 0);
    EXPECT_EQ(Segments(2)[0], 8);
    EXPECT_EQ(Segments(2)[2], 18);
}

TEST_F(LocalRecordCfgTest, OnlyAnEnabledScheduleCountsItsSegmentsAsChanges)
{
    // IsChanged compares the wanted switch and week with what the configuration holds. While
    // recording is on, another week or another switch is a change; once both are off, another week
    // is not.
    CLocalRecordCfg config;
    config.SetEnableRecord(true);
    config.SetScheduleTemplateData(Week(Segment(QTime(8, 0), QTime(18, 0), 1)));
    ASSERT_TRUE(config.IsEnableRecord());
    OxelGUIToolkit::WeekSchedule loaded;
    config.GetScheduleTemplateData(loaded);
    EXPECT_EQ(loaded, Week(Segment(QTime(8, 0), QTime(18, 0), 1)));
    const auto other = Week(Segment(QTime(9, 0), QTime(18, 0), 1));
    EXPECT_FALSE(config.IsChanged(true, loaded));
    EXPECT_TRUE(config.IsChanged(true, other));
    EXPECT_TRUE(config.IsChanged(false, loaded));
    config.SetEnableRecord(false);
    ASSERT_FALSE(config.IsEnableRecord());
    EXPECT_FALSE(config.IsChanged(false, other));
}

TEST_F(LocalRecordCfgTest, TheSlotsPerDayAreTheRecordCapabilitysCountOrEight)
{
    // The capability belongs to the shared store and SetUp does not reset it, so it is kept here
    // and put back at the end.
    const Cravel::RecordAbility kept = Store()->m_recordAbility;
    CLocalRecordCfg config;
    Store()->m_recordAbility = Cravel::RecordAbility();
    EXPECT_EQ(config.GetTimeSlotNum(), 8) << "no capability obtained";
    // A count of 4 is used as it is, while 0 would leave no slot to write to and falls back to
    // eight.
    for (const std::pair<int, int>& c : {std::make_pair(4, 4), std::make_pair(8, 8), std::make_pair(0, 8)})
    {
        SCOPED_TRACE(c.first);
        Store()->m_recordAbility.bExist = true;
        Store()->m_recordAbility.iTimeSegmentNum = c.first;
        EXPECT_EQ(config.GetTimeSlotNum(), c.second);
    }
    Store()->m_recordAbility = kept;
}

// Segment slot `slot` of day `day`: start hour, start minute, stop hour, stop minute, type code.
void PutSegment(std::uint8_t* day, int slot, std::vector<std::uint8_t> bytes)
{
    // Copies only the bytes given, so the rest of the 36-byte slot keeps its content; more than 36
    // would run into the next slot.
    std::memcpy(day + slot * 36, bytes.data(), bytes.size());
}

TEST_F(LocalRecordCfgTest, ReadingFollowsTheAllDayFlagsTheStopHourAndTheTypeCodes)
{
    // Flag and code 5 on day 0: the two segments stored below must disappear behind one command
    // segment over the whole day.
    AllDay(0)[0] = 1;
    AllDay(0)[1] = 5;
    PutSegment(Segments(0), 0, {8, 0, 12, 0, 0});
    PutSegment(Segments(0), 1, {14, 0, 18, 0, 0});
    // Hour 24 is read as 23:59:59 whatever its minute, here 30, because QTime has no 24:30.
    PutSegment(Segments(1), 0, {10, 0, 24, 30, 0});
    // Starts where it ends, so it is left out, and day 1 gives two segments from three filled
    // slots.
    PutSegment(Segments(1), 1, {9, 15, 9, 15, 0});
    PutSegment(Segments(1), 2, {13, 0, 14, 0, 5});
    // Each of these codes has to come back as the one event type 2. Each gets its own half hour,
    // slot 3 from 03:00 to 03:30, so that none is empty and skipped.
    const std::uint8_t eventCodes[] = {1, 2, 3, 4, 6, 13};
    for (int slot = 0; slot < 6; ++slot)
        PutSegment(Segments(2), slot,
                   {static_cast<std::uint8_t>(slot), 0, static_cast<std::uint8_t>(slot), 30, eventCodes[slot]});
    Store()->m_bHolidayEnable = false;
    CLocalRecordCfg config;
    OxelGUIToolkit::WeekSchedule week;
    config.GetScheduleTemplateData(week);
    ASSERT_EQ(week.size(), 7) << "no holiday key while the device's holiday plan is off";
    EXPECT_EQ(week[0], (std::vector<OxelGUIToolkit::ScheduleData>{Segment(QTime(0, 0), QTime(23, 59, 59), 3)}));
    EXPECT_EQ(week[1], (std::vector<OxelGUIToolkit::ScheduleData>{Segment(QTime(10, 0), QTime(23, 59, 59), 1),
                                                                  Segment(QTime(13, 0), QTime(14, 0), 3)}));
    ASSERT_EQ(week[2].size(), 6u);
    for (const OxelGUIToolkit::ScheduleData& segment : week[2])
        EXPECT_EQ(segment.segmentType, 2);
    EXPECT_TRUE(week[3].empty());
    EXPECT_EQ(Segments(0)[0], 8) << "reading works on a copy";

    Store()->m_bHolidayEnable = true;
    std::uint8_t* holiday = Store()->m_holidayRecord.byData;
    std::memset(holiday, 0, sizeof(Store()->m_holidayRecord.byData));
    // Sets the low byte of the 16-bit all-day flag. With type code 0 at byte 6 the holiday reads
    // as continuous all day, though its segments are zero.
    holiday[4] = 1;
    holiday[6] = 0;
    config.GetScheduleTemplateData(week);
    // Switched off again before the check because the flag is in the shared store and SetUp does
    // not reset it.
    Store()->m_bHolidayEnable = false;
    EXPECT_EQ(week.value(7), (std::vector<OxelGUIToolkit::ScheduleData>{Segment(QTime(0, 0), QTime(23, 59, 59), 1)}));
}

TEST_F(LocalRecordCfgTest, WritingReplacesOnlyTheSegmentsAndLeavesEveryOtherByteAsRead)
{
    std::uint8_t* record = Store()->m_recordV40.byData;
    // The factor 7 is odd, so 256 bytes in a row all differ, and a byte that was moved or
    // overwritten shows up in the comparison.
    for (std::size_t at = 0; at < sizeof(Store()->m_recordV40.byData); ++at)
        record[at] = static_cast<std::uint8_t>(at * 7 + 3);
    AllDay(4)[0] = 1;
    Store()->m_bHolidayEnable = false;
    std::vector<std::uint8_t> before(record, record + sizeof(Store()->m_recordV40.byData));
    // The holiday plan is off in this test, so its 92 bytes must come through the save unchanged.
    const std::vector<std::uint8_t> holidayBefore(Store()->m_holidayRecord.byData,
                                                  Store()->m_holidayRecord.byData + 92);

    OxelGUIToolkit::WeekSchedule week;
    // Covers the rounding of ends: 18:30:59 loses its seconds and 23:59:00 stays 23:59, while only
    // 23:59:59 becomes hour 24. The types 0 and 4 are unknown and are stored as 255.
    week[0] = {Segment(QTime(8, 0), QTime(18, 30, 59), 2), Segment(QTime(20, 0), QTime(23, 59), 3),
               Segment(QTime(23, 59), QTime(23, 59, 59), 0), Segment(QTime(1, 0), QTime(2, 0), 4)};
    for (int slot = 0; slot < 9; ++slot) // a ninth segment has no slot
        week[1].push_back(Segment(QTime(slot, 0), QTime(slot, 30), 1));
    CLocalRecordCfg config;
    config.SetScheduleTemplateData(week);

    EXPECT_EQ(std::vector<std::uint8_t>(Segments(0), Segments(0) + 5), (std::vector<std::uint8_t>{8, 0, 18, 30, 13}));
    EXPECT_EQ(std::vector<std::uint8_t>(Segments(0) + 36, Segments(0) + 41),
              (std::vector<std::uint8_t>{20, 0, 23, 59, 5}));
    EXPECT_EQ(std::vector<std::uint8_t>(Segments(0) + 72, Segments(0) + 77),
              (std::vector<std::uint8_t>{23, 59, 24, 0, 255}));
    EXPECT_EQ(Segments(0)[3 * 36 + 4], 255);
    // Slot 7 is the last one of the day and holds the eighth segment, which starts at 07:00.
    EXPECT_EQ(Segments(1)[7 * 36], 7);
    // Slot 8 of day 1 would lie 8 * 36 = 288 bytes on, which is the first slot of day 2; a write
    // past the limit would leave hour 8 there.
    EXPECT_EQ(Segments(2)[0], 0) << "the ninth segment of day 1 went nowhere";
    for (int d = 0; d < 7; ++d)
    {
        before[8 + d * 64] = 0; // a week that is not whole clears every all-day flag
    }
    // The segment area of 7 * 8 * 36 = 2016 bytes is blanked in both copies, so the comparison
    // covers what lies around it.
    std::fill(before.begin() + 456, before.begin() + 456 + 2016, 0);
    std::vector<std::uint8_t> after(record, record + sizeof(Store()->m_recordV40.byData));
    std::fill(after.begin() + 456, after.begin() + 456 + 2016, 0);
    EXPECT_EQ(after, before);
    EXPECT_EQ(std::vector<std::uint8_t>(Store()->m_holidayRecord.byData, Store()->m_holidayRecord.byData + 92),
              holidayBefore);
}

// The holiday plan: a 16-bit all-day flag at 4, its type at 6 and eight 8-byte segments from 8.
TEST_F(LocalRecordCfgTest, TheHolidayKeepsTheDevicesAllDaySegmentsOnlyForAWholeDayAndFlagOne)
{
    // One stored all-day flag and one holiday to save, with the flag, type code and first segment
    // expected afterwards. The device starts with type code 9 and a segment from 03:00 to 04:00,
    // so values that were kept can be told from written ones.
    struct Case
    {
        const char* name;
        std::uint16_t allDay;
        std::vector<OxelGUIToolkit::ScheduleData> holiday;
        std::uint16_t allDayAfter;
        std::uint8_t typeAfter;
        std::vector<std::uint8_t> firstSegmentAfter;
    };
    const QTime endOfDay(23, 59, 59);
    // The entry is kept only if the flag is 1 and each holiday segment is a whole day. It then
    // takes the type of the first segment: types 3 and 1 give code 5, not 0. Flag 2 stays with its
    // code 9, but the segments are written. In the other cases the flag is cleared, the code 9
    // stays and the segments are replaced, with zeros when there are none.
    const Case cases[] = {
        {"whole day, flag 1", 1, {Segment(QTime(0, 0), endOfDay, 2)}, 1, 13, {3, 0, 4, 0, 1}},
        {"whole day twice, flag 1", 1, {Segment(QTime(0, 0), endOfDay, 3), Segment(QTime(0, 0), endOfDay, 1)}, 1, 5,
         {3, 0, 4, 0, 1}},
        {"whole day, flag 2", 2, {Segment(QTime(0, 0), endOfDay, 2)}, 2, 9, {0, 0, 24, 0, 13}},
        {"part of the day", 1, {Segment(QTime(8, 0), QTime(12, 0), 3)}, 0, 9, {8, 0, 12, 0, 5}},
        {"whole day, then part", 1, {Segment(QTime(0, 0), endOfDay, 1), Segment(QTime(1, 0), QTime(2, 0), 1)}, 0, 9,
         {0, 0, 24, 0, 0}},
        {"no holiday segment", 1, {}, 0, 9, {0, 0, 0, 0, 0}},
    };
    Store()->m_bHolidayEnable = true;
    std::uint8_t* holiday = Store()->m_holidayRecord.byData;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        for (std::size_t at = 0; at < sizeof(Store()->m_holidayRecord.byData); ++at)
            holiday[at] = static_cast<std::uint8_t>(at + 1);
        std::memcpy(holiday + 4, &c.allDay, sizeof(c.allDay));
        holiday[6] = 9;
        const std::uint8_t stored[] = {3, 0, 4, 0, 1};
        std::memcpy(holiday + 8, stored, sizeof(stored));
        const std::vector<std::uint8_t> before(holiday, holiday + 92);

        OxelGUIToolkit::WeekSchedule week = Week(Segment(QTime(8, 0), QTime(9, 0), 1));
        // The empty case leaves key 7 out altogether instead of adding an empty day.
        if (!c.holiday.empty())
            week.insert(7, c.holiday);
        CLocalRecordCfg config;
        config.SetScheduleTemplateData(week);

        std::uint16_t allDay = 0;
        // memcpy reads the two bytes as a number without needing the byte buffer to be aligned for
        // it.
        std::memcpy(&allDay, holiday + 4, sizeof(allDay));
        EXPECT_EQ(allDay, c.allDayAfter);
        EXPECT_EQ(holiday[6], c.typeAfter);
        EXPECT_EQ(std::vector<std::uint8_t>(holiday + 8, holiday + 13), c.firstSegmentAfter);
        // Bytes 0 to 3 and byte 7 surround the flag and the type code and are not the save's to
        // change. The segments end at 8 + 8 * 8 = 72, so the tail is compared from there.
        EXPECT_EQ(std::vector<std::uint8_t>(holiday, holiday + 4), std::vector<std::uint8_t>(before.begin(), before.begin() + 4));
        EXPECT_EQ(holiday[7], before[7]);
        EXPECT_EQ(std::vector<std::uint8_t>(holiday + 72, holiday + 92),
                  std::vector<std::uint8_t>(before.begin() + 72, before.end()))
            << "the bytes past the segments stay as read";
    }
    Store()->m_bHolidayEnable = false;
}

// The snapshot plan: seven days of eight 8-byte segments from 36 with 4-byte all-day entries from 8, and the
// holiday's entry at 484 with its segments from 488.
class LocalCaptureCfgTest : public ::testing::Test
{
protected:
    // The store is shared by the tests in this process, so plan, capability and switches are set
    // anew. Schedule support has to be on, as the configuration writes nothing without it.
    void SetUp() override
    {
        std::memset(Store()->m_schedCaptureCfg.byData, 0, sizeof(Store()->m_schedCaptureCfg.byData));
        Store()->m_jpegCaptureAbility = Cravel::JpegCaptureAbility();
        Store()->m_bSupportSchedCapture = true;
        Store()->m_bHolidayEnable = false;
    }
    void TearDown() override
    {
        Store()->m_jpegCaptureAbility = Cravel::JpegCaptureAbility();
        Store()->m_bSupportSchedCapture = false;
        Store()->m_bHolidayEnable = false;
    }
    static CRecordScheduleParameter* Store()
    {
        return OxelGUIToolkit::CUiSingleton<CRecordScheduleParameter>::Instance();
    }
    static std::uint8_t* Plan() { return Store()->m_schedCaptureCfg.byData; }
    // The seven days of 64 bytes end at 36 + 448 = 484, exactly where the holiday's 4-byte entry
    // begins.
    static std::uint8_t* Segments(int day) { return Plan() + 36 + day * 64; }
    static std::uint8_t* HolidayEntry() { return Plan() + 484; }
    static std::uint8_t* HolidaySegments() { return Plan() + 488; }
};

TEST_F(LocalCaptureCfgTest, AnAllDayEntryReplacesOnlyTheFirstSegmentAndEventsAreCode8)
{
    Plan()[8] = 1; // day 0 all day, continuous
    // Two 8-byte slots: 08:00 to 12:00 with code 0 and 14:00 to 18:00 with the event code 8. The
    // all-day flag takes the place of the first one only.
    const std::uint8_t stored[] = {8, 0, 12, 0, 0, 0, 0, 0, 14, 0, 18, 0, 8, 0, 0, 0};
    std::memcpy(Segments(0), stored, sizeof(stored));
    CLocalCaptureCfg config;
    OxelGUIToolkit::WeekSchedule week;
    config.GetScheduleTemplateData(week);
    ASSERT_EQ(week.value(0).size(), 2u);
    EXPECT_EQ(week.value(0)[0].endTime, QTime(23, 59, 59));
    EXPECT_EQ(week.value(0)[0].segmentType, 1);
    EXPECT_EQ(week.value(0)[1].startTime, QTime(14, 0));
    EXPECT_EQ(week.value(0)[1].segmentType, 2);

    week[1] = {Segment(QTime(9, 0), QTime(17, 0), 2)};
    config.SetScheduleTemplateData(week);
    // Byte 4 of a slot is its type code, and an event is 8 here where the recording plan has 13.
    EXPECT_EQ(Segments(1)[4], 8);
    EXPECT_EQ(Plan()[8], 0) << "a week that is not whole clears the all-day flags";
}

TEST_F(LocalCaptureCfgTest, TheHolidayIsReadAndWrittenWhenTheCaptureScheduleAndTheDeviceHaveOne)
{
    struct Case
    {
        bool holidayCapture;
        bool holidaySchedule;
        bool deviceHoliday;
        bool shown;
    };
    // The holiday is shown when the device's holiday plan is on and at least one of the two
    // capabilities is there; neither side is enough alone.
    const Case cases[] = {
        {false, false, true, false}, {true, false, false, false}, {true, false, true, true},
        {false, true, true, true},   {true, true, true, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(::testing::Message() << c.holidayCapture << c.holidaySchedule << c.deviceHoliday);
        // Called by hand so that each case starts from a cleared plan and not from the bytes the
        // previous case wrote.
        SetUp();
        Store()->m_jpegCaptureAbility.bSupportHolidayCapture = c.holidayCapture;
        Store()->m_jpegCaptureAbility.bSupportHolidaySchedule = c.holidaySchedule;
        Store()->m_bHolidayEnable = c.deviceHoliday;
        // Runs from 10:00 to hour 24, minute 30, with code 5, and so reads as a command segment
        // ending at 23:59:59.
        const std::uint8_t stored[] = {10, 0, 24, 30, 5};
        std::memcpy(HolidaySegments(), stored, sizeof(stored));
        CLocalCaptureCfg config;
        OxelGUIToolkit::WeekSchedule week;
        config.GetScheduleTemplateData(week);
        EXPECT_EQ(week.contains(7), c.shown);
        if (c.shown)
        {
            ASSERT_EQ(week.value(7).size(), 1u);
            EXPECT_EQ(week.value(7)[0].startTime, QTime(10, 0));
            EXPECT_EQ(week.value(7)[0].endTime, QTime(23, 59, 59));
            EXPECT_EQ(week.value(7)[0].segmentType, 3);
        }

        // Key 7 is set even where the holiday is not shown; the save then has to ignore it and
        // leave the stored bytes alone.
        week[7] = {Segment(QTime(6, 0), QTime(7, 30), 2)};
        config.SetScheduleTemplateData(week);
        const std::uint8_t written[] = {6, 0, 7, 30, 8};
        EXPECT_EQ(std::memcmp(HolidaySegments(), c.shown ? written : stored, sizeof(written)), 0);
    }
}

TEST_F(LocalCaptureCfgTest, AWholeHolidayKeepsTheDevicesAllDaySegments)
{
    Store()->m_jpegCaptureAbility.bSupportHolidaySchedule = true;
    Store()->m_bHolidayEnable = true;
    // All-day flag set, with a segment from 03:00 to 04:00 behind it that has to outlast the first
    // save.
    HolidayEntry()[0] = 1;
    HolidaySegments()[0] = 3;
    HolidaySegments()[2] = 4;
    CLocalCaptureCfg config;
    OxelGUIToolkit::WeekSchedule week;
    week[7] = {Segment(QTime(0, 0), QTime(23, 59, 59), 2)};
    // A whole day keeps flag and segment and only changes the entry's type code to 8, the snapshot
    // plan's event code.
    config.SetScheduleTemplateData(week);
    EXPECT_EQ(HolidayEntry()[0], 1);
    EXPECT_EQ(HolidayEntry()[1], 8);
    EXPECT_EQ(HolidaySegments()[0], 3);
    EXPECT_EQ(HolidaySegments()[2], 4);

    week[7] = {Segment(QTime(0, 0), QTime(12, 0), 1)};
    // Half a day ends the all-day entry: the flag is cleared and the old stop hour 4 is
    // overwritten with 12.
    config.SetScheduleTemplateData(week);
    EXPECT_EQ(HolidayEntry()[0], 0);
    EXPECT_EQ(HolidaySegments()[2], 12);
}

TEST_F(LocalCaptureCfgTest, WithoutScheduleSupportNothingIsWrittenAndTheSlotsFollowTheCapability)
{
    Store()->m_bSupportSchedCapture = false;
    CLocalCaptureCfg config;
    OxelGUIToolkit::WeekSchedule week;
    week[0] = {Segment(QTime(9, 0), QTime(17, 0), 2)};
    // The plan is all zero beforehand, so a byte written by either of these two calls would show
    // up in the checks below.
    config.SetScheduleTemplateData(week);
    config.SetEnableCapture(true);
    EXPECT_EQ(Segments(0)[0], 0);
    EXPECT_EQ(Plan()[4], 0);

    // SetUp left an empty capability, so this is the answer when no count is present at all.
    EXPECT_EQ(config.GetTimeSlotNum(), 8);
    // A count the capability gives but that holds no segment leaves the plan's eight slots.
    for (const std::pair<int, int>& c : {std::make_pair(4, 4), std::make_pair(8, 8), std::make_pair(0, 8),
                                         std::make_pair(-1, 8)})
    {
        SCOPED_TRACE(c.first);
        Store()->m_jpegCaptureAbility.bTimeSegmentNumPresent = true;
        Store()->m_jpegCaptureAbility.iTimeSegmentNum = c.first;
        EXPECT_EQ(config.GetTimeSlotNum(), c.second);
    }
}
} // namespace
} // namespace Tessel::test
