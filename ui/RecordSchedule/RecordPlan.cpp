#include "ui/RecordSchedule/RecordPlan.h"

#include "ui/RecordSchedule/AdvancedRecordCfg.h"
#include "ui/RecordSchedule/SchedulePlan.h"

#include <cstdint>
#include <cstring>

namespace Tessel
{
namespace RecordPlan
{
namespace
{
// The record configuration's layout.
constexpr int kEnableOffset = 4;
constexpr int kAllDayOffset = 8;
constexpr int kAllDaySize = 64;
constexpr int kSegmentOffset = 456;
constexpr int kSegmentSize = 36;
constexpr int kSegmentsPerDay = SchedulePlan::kSegmentsPerDay;
constexpr std::uint8_t kEventCode = 13;
constexpr int kDays = 7;
constexpr int kDaySize = kSegmentsPerDay * kSegmentSize;
constexpr int kSegmentAreaSize = kDays * kDaySize;
constexpr int kPostRecordOffset = 2472;
constexpr int kPreRecordOffset = 2476;
constexpr int kDurationOffset = 2480;
constexpr int kRedundantOffset = 2484;
constexpr int kAudioOffset = 2485;
constexpr int kStreamTypeOffset = 2486;

int Signed(const DAXO_RECORD_V40& record, std::size_t at)
{
    return static_cast<int>(DaxoRecord::Word(record.byData, at));
}

void SetSigned(DAXO_RECORD_V40& record, std::size_t at, int value)
{
    DaxoRecord::SetWord(record.byData, at, static_cast<std::uint32_t>(value));
}
} // namespace

bool IsEnabled(const DAXO_RECORD_V40& record)
{
    return DaxoRecord::Word(record.byData, kEnableOffset) != 0;
}

void SetEnabled(DAXO_RECORD_V40& record, bool enable)
{
    DaxoRecord::SetWord(record.byData, kEnableOffset, enable ? 1 : 0);
}

void ReadWeek(const DAXO_RECORD_V40& record, OxelGUIToolkit::WeekSchedule& week)
{
    week.clear();
    DAXO_RECORD_V40 copy = record;
    for (int d = 0; d < kDays; ++d)
    {
        const std::uint8_t* allDay = copy.byData + kAllDayOffset + d * kAllDaySize;
        week.insert(d, SchedulePlan::ReadDay(copy.byData + kSegmentOffset + d * kDaySize, kSegmentSize, allDay[0] != 0,
                                             allDay[1], SchedulePlan::AllDay::ReplaceAll));
    }
}

void WriteWeek(DAXO_RECORD_V40& record, const OxelGUIToolkit::WeekSchedule& week)
{
    std::uint8_t* bytes = record.byData;
    std::uint8_t table[kSegmentAreaSize] = {};
    bool fullWeek = true;
    for (int d = 0; d < kDays; ++d)
    {
        const std::vector<OxelGUIToolkit::ScheduleData> day = week.value(d);
        std::uint8_t* segments = table + d * kDaySize;
        SchedulePlan::PackDay(day, segments, kSegmentSize, kEventCode);
        fullWeek = fullWeek && !day.empty() && SchedulePlan::IsWholeDay(segments);
    }
    for (int d = 0; d < kDays; ++d)
    {
        std::uint8_t* allDay = bytes + kAllDayOffset + d * kAllDaySize;
        std::uint8_t* segments = table + d * kDaySize;
        if (!fullWeek)
        {
            allDay[0] = 0;
        }
        else if (allDay[0] == 1)
        {
            // A day the device already records all day keeps its own segments.
            allDay[1] = segments[4];
            std::memcpy(segments, bytes + kSegmentOffset + d * kDaySize, kDaySize);
        }
    }
    std::memcpy(bytes + kSegmentOffset, table, kSegmentAreaSize);
}

RecordAdvanceParam ReadAdvance(const DAXO_RECORD_V40& record)
{
    RecordAdvanceParam values;
    values.iPreRecordTime = Signed(record, kPreRecordOffset);
    values.iPostRecordTime = Signed(record, kPostRecordOffset);
    values.iDuration = Signed(record, kDurationOffset);
    values.bRedundant = record.byData[kRedundantOffset] != 0;
    values.bAudioRecord = record.byData[kAudioOffset] != 0;
    values.iStreamType = record.byData[kStreamTypeOffset];
    return values;
}

void WriteAdvance(DAXO_RECORD_V40& record, const RecordAdvanceParam& values)
{
    SetSigned(record, kPreRecordOffset, values.iPreRecordTime);
    SetSigned(record, kPostRecordOffset, values.iPostRecordTime);
    SetSigned(record, kDurationOffset, values.iDuration);
    record.byData[kRedundantOffset] = values.bRedundant ? 1 : 0;
    record.byData[kAudioOffset] = values.bAudioRecord ? 1 : 0;
    record.byData[kStreamTypeOffset] = static_cast<std::uint8_t>(values.iStreamType);
}

bool operator==(const RecordAdvanceParam& left, const RecordAdvanceParam& right)
{
    return left.iPreRecordTime == right.iPreRecordTime && left.iPostRecordTime == right.iPostRecordTime &&
           left.iDuration == right.iDuration && left.bRedundant == right.bRedundant &&
           left.bAudioRecord == right.bAudioRecord && left.iStreamType == right.iStreamType;
}

void ToDialog(CAdvancedRecordCfg& dialog, const RecordAdvanceParam& values)
{
    dialog.m_nPreRecord = values.iPreRecordTime;
    dialog.m_nPostRecord = values.iPostRecordTime;
    dialog.m_nDuration = values.iDuration;
    dialog.m_bRedundant = values.bRedundant;
    dialog.m_bAudioRecord = values.bAudioRecord;
    dialog.m_nStreamType = values.iStreamType;
}

RecordAdvanceParam FromDialog(const CAdvancedRecordCfg& dialog)
{
    RecordAdvanceParam values;
    values.iPreRecordTime = dialog.m_nPreRecord;
    values.iPostRecordTime = dialog.m_nPostRecord;
    values.iDuration = dialog.m_nDuration;
    values.bRedundant = dialog.m_bRedundant;
    values.bAudioRecord = dialog.m_bAudioRecord;
    values.iStreamType = dialog.m_nStreamType;
    return values;
}
} // namespace RecordPlan
} // namespace Tessel
