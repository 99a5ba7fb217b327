/*
 * Converts one day of a schedule between segment records and ScheduleData. A record starts with
 * start hour, start minute, end hour, end minute and type code, and the next one follows stride
 * bytes later, so stride must be at least 5. The end of the day is 24:00 in the records and
 * 23:59:59 in ScheduleData.
 */
#include "ui/RecordSchedule/SchedulePlan.h"

#include <QtCore/QTime>

#include <cstring>

namespace Tessel
{
namespace SchedulePlan
{
namespace
{
int TemplateTypeOf(int code)
{
    // Codes other than 0 and 5 all become type 2, so the exact event code is lost and PackDay has
    // to be given it.
    return code == 0 ? 1 : code == 5 ? 3 : 2;
}

std::uint8_t CodeOf(int templateType, std::uint8_t eventCode)
{
    switch (templateType)
    {
    case 1:
        return 0;
    case 2:
        return eventCode;
    case 3:
        return 5;
    default:
        return 255;
    }
}
} // namespace

std::vector<OxelGUIToolkit::ScheduleData> ReadDay(std::uint8_t* segments, int stride, bool allDay,
                                                  std::uint8_t allDayType, AllDay rule)
{
    if (allDay)
    {
        // The caller's buffer itself is rewritten. With ReplaceAll the other segments go too;
        // otherwise just the first is replaced.
        int cleared = rule == AllDay::ReplaceAll ? kSegmentsPerDay : 1;
        for (int i = 0; i < cleared; ++i)
            std::memset(segments + i * stride, 0, static_cast<std::size_t>(stride));
        segments[2] = 24;
        segments[4] = allDayType;
    }
    std::vector<OxelGUIToolkit::ScheduleData> day;
    for (int i = 0; i < kSegmentsPerDay; ++i)
    {
        const std::uint8_t* s = segments + i * stride;
        // Equal start and end mean an unused record, so later segments move up in the result.
        if (s[0] == s[2] && s[1] == s[3])
            continue;
        OxelGUIToolkit::ScheduleData data;
        data.startTime = QTime(s[0], s[1]);
        data.endTime = s[2] == 24 ? QTime(23, 59, 59) : QTime(s[2], s[3]);
        data.segmentType = TemplateTypeOf(s[4]);
        data.reserved = 0;
        day.push_back(data);
    }
    return day;
}

void PackDay(const std::vector<OxelGUIToolkit::ScheduleData>& day, std::uint8_t* segments, int stride,
             std::uint8_t eventCode)
{
    // Extra segments are dropped, and records beyond the given ones keep their old bytes.
    for (std::size_t i = 0; i < day.size() && i < static_cast<std::size_t>(kSegmentsPerDay); ++i)
    {
        std::uint8_t* s = segments + i * static_cast<std::size_t>(stride);
        const OxelGUIToolkit::ScheduleData& data = day[i];
        s[0] = static_cast<std::uint8_t>(data.startTime.hour());
        s[1] = static_cast<std::uint8_t>(data.startTime.minute());
        bool endOfDay = data.endTime == QTime(23, 59, 59);
        s[2] = static_cast<std::uint8_t>(endOfDay ? 24 : data.endTime.hour());
        s[3] = static_cast<std::uint8_t>(endOfDay ? 0 : data.endTime.minute());
        s[4] = CodeOf(data.segmentType, eventCode);
    }
}

bool IsWholeDay(const std::uint8_t* segment)
{
    return segment[0] == 0 && segment[1] == 0 && segment[2] == 24 && segment[3] == 0;
}
} // namespace SchedulePlan
} // namespace Tessel
