#pragma once
// The arming schedule of the event pages: the record's 7 x 8 segments to and from a week, the schedule combo
// (the type's template names, then "Custom" with data 1000) and the template that a week matches. The custom
// schedule of a type is kept in CScheduleDbMgr. GUI thread only.

#include "ui/RecordSchedule/ScheduleDbMgr.h"

#include <cstdint>
#include <vector>

class QComboBox;

namespace EventPage
{
constexpr int kScheduleDays = 7;
constexpr int kSegmentsPerDay = 8;
constexpr int kScheduleBytes = kScheduleDays * kSegmentsPerDay * 4;
constexpr int kCustomSchedule = 1000;

// One day's 8 segments of 4 bytes; every segment is kept, empty ones included; a stop hour of 24 becomes 23:59:59.
std::vector<OxelGUIToolkit::ScheduleData> DayFromRecord(const std::uint8_t* segments);
// Zeroes the day's 32 bytes and writes at most 8 segments; an end of 23:59:59 becomes 24:00.
void DayToRecord(const std::vector<OxelGUIToolkit::ScheduleData>& day, std::uint8_t* segments);
// Days 0 to 6 of the record's 224 bytes.
OxelGUIToolkit::WeekSchedule ScheduleFromRecord(const std::uint8_t* schedule);
// Zeroes the 224 bytes and writes at most 8 segments a day; an end of 23:59:59 becomes 24:00.
void ScheduleToRecord(const OxelGUIToolkit::WeekSchedule& week, std::uint8_t* schedule);

// Fills an empty combo with the names and "Custom"; otherwise renames the items in place.
void UpdateTemplateNames(QComboBox* combo, CScheduleDbMgr::ScheduleType type);
// The record's schedule into the combo: the matching template, or "Custom"; either way the schedule becomes the
// type's custom schedule.
void ShowArmSchedule(QComboBox* combo, CScheduleDbMgr::ScheduleType type, const std::uint8_t* schedule,
                     int segmentsPerDay);
// As ShowArmSchedule, for a week the page has put together (a holiday as day 7, say).
void ShowArmWeek(QComboBox* combo, CScheduleDbMgr::ScheduleType type, const OxelGUIToolkit::WeekSchedule& week,
                 int segmentsPerDay);
// The week the combo's choice stands for; false without a current item.
bool ReadArmWeek(const QComboBox* combo, CScheduleDbMgr::ScheduleType type, bool holiday,
                 OxelGUIToolkit::WeekSchedule& week);
// The combo's choice into the record; nothing without a current item.
void ReadArmSchedule(const QComboBox* combo, CScheduleDbMgr::ScheduleType type, bool holiday, std::uint8_t* schedule);
} // namespace EventPage
