#pragma once
// Conversion between a device's day plans (eight segments of start hour, start minute, stop hour, stop minute
// and type code) and the schedule editor's segments, shared by the recording and snapshot configurations.

#include <OxelGUIToolkit/ScheduleData.h>

#include <cstdint>
#include <vector>

namespace Tessel
{
namespace SchedulePlan
{
constexpr int kSegmentsPerDay = 8;

// How an all-day entry is read: every segment replaced by one whole day, or only the first one.
enum class AllDay
{
    ReplaceAll,
    ReplaceFirst,
};

// Reads a day whose segments lie `stride` bytes apart; `segments` is a copy the all-day rule may change.
std::vector<OxelGUIToolkit::ScheduleData> ReadDay(std::uint8_t* segments, int stride, bool allDay,
                                                  std::uint8_t allDayType, AllDay rule);
// Packs at most eight segments into a zeroed area; `eventCode` is the device's code for an event segment.
void PackDay(const std::vector<OxelGUIToolkit::ScheduleData>& day, std::uint8_t* segments, int stride,
             std::uint8_t eventCode);
// 00:00 to 24:00.
bool IsWholeDay(const std::uint8_t* segment);
} // namespace SchedulePlan
} // namespace Tessel
