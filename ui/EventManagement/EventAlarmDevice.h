#pragma once
// What the event pages with one packed alarm-output list and a holiday schedule share (tamper, video loss):
// - alarm devices: the device-access layer names them by device type; their outputs come from the device's
//   two output ranges and are listed "A->1" ... "A->n" with row data 0 ... n - 1;
// - the packed list: 4,128 entries of plain 0-based output numbers from entry 0, the first 0xFFFFFFFF ends it;
// - the holiday: the alarm's eight holiday segments, shown as day 7 of the week.
// The reads run on the wait-run's worker; the table functions on the GUI thread.

#include "ui/EventManagement/EventChannelGroups.h"

#include <DaxoSDK/DaxoTamperRecords.h>
#include <OxelGUIToolkit/ScheduleData.h>

#include <cstdint>
#include <vector>

class QTableWidget;
class CCheckTableWidget;

namespace tessel
{
class ICamera;
}

namespace Tessel
{
class CStreamCfgBusiness;
}

namespace EventPage
{
constexpr int kListedOutputs = DaxoHideAlarm::kOutputEntries;
constexpr int kHolidayDay = 7;
// The device library's answer for a holiday command the device does not take; the pages count it as saved.
constexpr int kHolidayNotSupported = 23;

// By the camera's device type.
bool IsAlarmDevice(const tessel::ICamera& camera);
// The sum of the device's two output ranges (last - first + 1 each, when present and last >= first), at most
// 4,128; 0 when the capability cannot be read.
unsigned int AlarmDeviceOutputCount(int loginID);
// n unchecked rows "A->1" ... "A->n" with row data 0 ... n - 1; with checkRows, those flagged in linked are checked.
void FillAlarmDeviceOutTable(CCheckTableWidget* table, unsigned int count, const std::vector<bool>& linked,
                             bool checkRows);

// Flags (4,128) of the outputs in the list, scanned up to the first 0xFFFFFFFF and at most N entries: N is the
// reported count when it is 1 to 4,128, all entries for 0 or more, none for a negative count.
std::vector<bool> ListedOutputs(const std::uint8_t* list, std::int32_t reportedCount);
// The checked rows' data into the list (the rest 0xFFFFFFFF) and bit 0x08 of handle: a checked row sets it; nothing
// checked clears it when the read record had it and a non-empty list (the list is written empty); nothing checked
// without it restores the read list.
void ReadOutputList(const QTableWidget* table, const std::uint8_t* readList, std::uint32_t readHandle,
                    std::uint8_t* list, std::uint32_t& handle);

// The holiday record of the alarm (cleared first); false when it cannot be read, which leaves it zero.
bool ReadHoliday(Tessel::CStreamCfgBusiness& config, int loginID, int channel, int command,
                 tagDAXO_HOLIDAY_HANDLE& record);
// True when the device took it or answered kHolidayNotSupported.
bool WriteHoliday(Tessel::CStreamCfgBusiness& config, int loginID, int channel, int command,
                  tagDAXO_HOLIDAY_HANDLE& record);
// The record's eight segments as day 7 of the week.
void HolidayToWeek(const tagDAXO_HOLIDAY_HANDLE& record, OxelGUIToolkit::WeekSchedule& week);
// Day 7 of the week into the record's eight segments (cleared first).
void WeekToHoliday(const OxelGUIToolkit::WeekSchedule& week, tagDAXO_HOLIDAY_HANDLE& record);
} // namespace EventPage
