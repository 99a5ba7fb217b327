// The device day plans of the recording and snapshot configurations and the editor's segments, and the
// storage-server configuration's refusals.
#include "ui/RecordSchedule/SchedulePlan.h"
#include "ui/RecordSchedule/CameraParameterStruct.h"
#include "ui/RecordSchedule/LocalCaptureCfg.h"
#include "ui/RecordSchedule/LocalRecordCfg.h"
#include "ui/RecordSchedule/RecordScheduleParameter.h"
#include "ui/RecordSchedule/ServerRecordCfg.h"

#include <OxelGUIToolkit/UiSingleton.h>

#include <QtCore/QTime>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <vector>

namespace Tessel::test
{
namespace
{
OxelGUIToolkit::ScheduleData Segment(QTime start, QTime end, int type)
{
    OxelGUIToolkit::ScheduleData segment;
    segment.startTime = start;
    segment.endTime = end;
    segment.segmentType = type;
    return segment;
}

struct PackedSegment
{
    int type;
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
    std::uint8_t area[SchedulePlan::kSegmentsPerDay * 8] = {};
    SchedulePlan::PackDay({Segment(QTime(8, 30), c.end, c.type)}, area, 8, c.eventCode);
    EXPECT_EQ(std::vector<std::uint8_t>(area, area + 5), c.bytes);
    const auto day = SchedulePlan::ReadDay(area, 8, false, 0, SchedulePlan::AllDay::ReplaceAll);
    ASSERT_EQ(day.size(), 1u);
    EXPECT_EQ(day[0].startTime, QTime(8, 30));
    EXPECT_EQ(day[0].endTime, c.end);
    // Unknown types come back as events.
    EXPECT_EQ(day[0].segmentType, c.type >= 1 && c.type <= 3 ? c.type : 2);
}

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
    std::uint8_t copy[sizeof(area)];
    std::memcpy(copy, area, sizeof(area));
    const auto all = SchedulePlan::ReadDay(copy, 8, true, 5, SchedulePlan::AllDay::ReplaceAll);
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0].startTime, QTime(0, 0));
    EXPECT_EQ(all[0].endTime, QTime(23, 59, 59));
    EXPECT_EQ(all[0].segmentType, 3);
    std::memcpy(copy, area, sizeof(area));
    const auto first = SchedulePlan::ReadDay(copy, 8, true, 0, SchedulePlan::AllDay::ReplaceFirst);
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[0].endTime, QTime(23, 59, 59));
    EXPECT_EQ(first[1].startTime, QTime(3, 0));
}

class LocalRecordCfgTest : public ::testing::Test
{
protected:
    void SetUp() override { std::memset(Store()->m_recordV40.byData, 0, sizeof(Store()->m_recordV40.byData)); }
    static CRecordScheduleParameter* Store()
    {
        return OxelGUIToolkit::CUiSingleton<CRecordScheduleParameter>::Instance();
    }
    static std::uint8_t* AllDay(int day) { return Store()->m_recordV40.byData + 8 + day * 64; }
    static std::uint8_t* Segments(int day) { return Store()->m_recordV40.byData + 456 + day * 8 * 36; }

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
    AllDay(2)[0] = 1;
    Segments(2)[0] = 6;
    Segments(2)[2] = 7;
    CLocalRecordCfg config;
    config.SetScheduleTemplateData(Week(Segment(QTime(0, 0), QTime(23, 59, 59), 2)));
    EXPECT_EQ(AllDay(2)[0], 1);
    EXPECT_EQ(AllDay(2)[1], 13);
    EXPECT_EQ(Segments(2)[0], 6) << "the device's own segments stay";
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
    EXPECT_EQ(config.GetTimeSlotNum(),
              Store()->m_recordAbility.iTimeSegmentNum > 0 ? Store()->m_recordAbility.iTimeSegmentNum : 8);
}

// The snapshot plan: seven days of eight 8-byte segments from 36 with 4-byte all-day entries from 8, and the
// holiday's entry at 484 with its segments from 488.
class LocalCaptureCfgTest : public ::testing::Test
{
protected:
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
    static std::uint8_t* Segments(int day) { return Plan() + 36 + day * 64; }
    static std::uint8_t* HolidayEntry() { return Plan() + 484; }
    static std::uint8_t* HolidaySegments() { return Plan() + 488; }
};

TEST_F(LocalCaptureCfgTest, AnAllDayEntryReplacesOnlyTheFirstSegmentAndEventsAreCode8)
{
    Plan()[8] = 1; // day 0 all day, continuous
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
    const Case cases[] = {
        {false, false, true, false}, {true, false, false, false}, {true, false, true, true},
        {false, true, true, true},   {true, true, true, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(::testing::Message() << c.holidayCapture << c.holidaySchedule << c.deviceHoliday);
        SetUp();
        Store()->m_jpegCaptureAbility.bSupportHolidayCapture = c.holidayCapture;
        Store()->m_jpegCaptureAbility.bSupportHolidaySchedule = c.holidaySchedule;
        Store()->m_bHolidayEnable = c.deviceHoliday;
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
    HolidayEntry()[0] = 1;
    HolidaySegments()[0] = 3;
    HolidaySegments()[2] = 4;
    CLocalCaptureCfg config;
    OxelGUIToolkit::WeekSchedule week;
    week[7] = {Segment(QTime(0, 0), QTime(23, 59, 59), 2)};
    config.SetScheduleTemplateData(week);
    EXPECT_EQ(HolidayEntry()[0], 1);
    EXPECT_EQ(HolidayEntry()[1], 8);
    EXPECT_EQ(HolidaySegments()[0], 3);
    EXPECT_EQ(HolidaySegments()[2], 4);

    week[7] = {Segment(QTime(0, 0), QTime(12, 0), 1)};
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
    config.SetScheduleTemplateData(week);
    config.SetEnableCapture(true);
    EXPECT_EQ(Segments(0)[0], 0);
    EXPECT_EQ(Plan()[4], 0);

    EXPECT_EQ(config.GetTimeSlotNum(), 8);
    Store()->m_jpegCaptureAbility.bTimeSegmentNumPresent = true;
    Store()->m_jpegCaptureAbility.iTimeSegmentNum = 4;
    EXPECT_EQ(config.GetTimeSlotNum(), 4);
}
// Until the cameras' channels on a server can be found, nothing that touches a server claims a write; without a
// server there is nothing to do.
TEST(ServerRecordCfgTest, EveryChannelOperationOnAServerFailsWithItsReasonAndWithoutOneSucceeds)
{
    CServerRecordCfg config;
    CameraParameterStruct alone;
    CameraParameterStruct onServer;
    onServer.strStorageServerGUID = "server-1";
    const QString reason = "The storage server's channels of a camera cannot be configured yet.";

    EXPECT_TRUE(config.GetChannelRecordParameter(alone));
    EXPECT_TRUE(config.SaveParameter(std::string(), alone));
    EXPECT_TRUE(config.CopyParameter({alone}, std::string()));
    EXPECT_TRUE(config.CopyParameter({}, "server-1"));
    EXPECT_FALSE(config.IsCameraInfoChanged(alone));
    EXPECT_FALSE(config.IsChanged(std::string(), std::string(), true, {}, -1, false, false));
    EXPECT_TRUE(config.GetLastError().isEmpty());

    const struct
    {
        const char* what;
        std::function<bool()> call;
    } refusals[] = {
        {"read on a server", [&] { return config.GetChannelRecordParameter(onServer); }},
        {"save onto a server", [&] { return config.SaveParameter("server-1", alone); }},
        {"save leaving a server", [&] { return config.SaveParameter(std::string(), onServer); }},
        {"copy onto a server", [&] { return config.CopyParameter({alone}, "server-1"); }},
        {"copy off a server",
         [&] {
             return config.CopyParameter({alone, onServer}, std::string());
         }},
        {"advanced settings", [&] { return config.AdvanceParamCfg(nullptr); }},
    };
    for (const auto& refusal : refusals)
    {
        SCOPED_TRACE(refusal.what);
        EXPECT_FALSE(refusal.call());
        EXPECT_EQ(config.GetLastError(), reason);
    }
    EXPECT_TRUE(config.IsChanged("server-1", std::string(), false, {}, -1, false, false));
}
} // namespace
} // namespace Tessel::test
