#pragma once
// Schedule records: a segment of a day, the template numbers and a week of segments.

#include <QtCore/QMap>
#include <QtCore/QTime>

#include <vector>

namespace OxelGUIToolkit
{
// A segment of a day: its start and end, its type (1 continuous, 2 event, 3 command) and a fourth value
// the caller keeps with it.
struct ScheduleData
{
    QTime startTime;
    QTime endTime;
    int segmentType = 1;
    int reserved = 0;

    bool operator==(const ScheduleData& other) const
    {
        return startTime == other.startTime && endTime == other.endTime && segmentType == other.segmentType &&
               reserved == other.reserved;
    }
    bool operator!=(const ScheduleData& other) const { return !(*this == other); }
};

// A template's position among the stored templates (0 to 10); 1000 is the custom schedule.
using TemplateType = int;
enum : int
{
    kFirstTemplate = 0,
    kLastTemplate = 10,
    kCustomTemplate = 1000,
};

// Segments by day number: 0 to 6 the days of the week from Monday, 7 the holiday.
using WeekSchedule = QMap<int, std::vector<ScheduleData>>;
} // namespace OxelGUIToolkit
