#pragma once
// What the video loss page keeps beside the alarm-device helpers: the single packed list of plain 0-based output
// numbers its record keeps, read up to the device's own entry count, and the holiday segments that ride on day 7
// of its arming schedule. GUI thread only.

#include "ui/EventManagement/EventLinkageTables.h"
#include "ui/RecordSchedule/ScheduleDbMgr.h"

#include <DaxoSDK/DaxoConfig.h>

#include <cstdint>
#include <vector>

class QComboBox;
class QTableWidget;
class CCheckTableWidget;

namespace tessel
{
class ICamera;
}

namespace EventPage
{
// A holiday write answered with this code counts as saved.
constexpr int kHolidayNotNeeded = 23;
constexpr int kHolidaySegments = 8;

// Flags of the outputs a packed list names: `scan` entries at most, up to the first free one; entries of
// `flags.size()` or more mark nothing.
std::vector<bool> MarkPlainList(const std::uint32_t* list, int scan, std::size_t flags);
// The alarm-output table of a packed-list record: an alarm device lists "A->1" to "A->n" (row data 0 to n - 1)
// instead of its local and IP outputs.
void FillPlainAlarmOutTable(CCheckTableWidget* table, const DeviceLinkage& device, bool alarmDevice,
                            unsigned int alarmDeviceOutputs, const std::vector<bool>& linked, bool checkRows);
// The checked rows' data, in row order, into a list of `size` entries, the rest free; the number of entries.
int PlainListFromTable(const QTableWidget* table, std::uint32_t* list, int size);

// The checked rows into a packed list of `size` entries, with bit 0x08 of `handle` following the read record:
// a checked row sets it; nothing checked clears it when the read list named an output within its first
// `readScan` entries (the device's count), and otherwise keeps the read list, which names none.
void TakePlainOutputs(const QTableWidget* table, std::uint32_t& handle, std::uint32_t* list, std::uint32_t readHandle,
                      const std::uint32_t* readList, int readScan, int size);

// The holiday record's eight segments, at byte 4.
void HolidaySegments(const tagDAXO_HOLIDAY_HANDLE& holiday, std::uint8_t* segments);
// The record's schedule with the holiday as day 7 (when `holiday` is given) into the combo.
void ShowArmScheduleWithHoliday(QComboBox* combo, CScheduleDbMgr::ScheduleType type, const std::uint8_t* schedule,
                                const tagDAXO_HOLIDAY_HANDLE* holiday, int segmentsPerDay);
// The combo's choice into the record's days 0 to 6, and day 7 into the holiday record when it is given.
void ReadArmScheduleWithHoliday(const QComboBox* combo, CScheduleDbMgr::ScheduleType type, bool holidayFlag,
                                std::uint8_t* schedule, tagDAXO_HOLIDAY_HANDLE* holiday);
} // namespace EventPage
