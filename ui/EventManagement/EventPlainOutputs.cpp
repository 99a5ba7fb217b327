#include "ui/EventManagement/EventPlainOutputs.h"

#include "ui/EventManagement/BaseEventConfig.h"
#include "ui/EventManagement/CheckTableWidget.h"
#include "ui/EventManagement/EventSchedule.h"

#include <OxelGUIToolkit/UiSingleton.h>

#include <QtWidgets/QComboBox>
#include <QtWidgets/QTableWidget>

#include <algorithm>
#include <cstring>
#include <string>

namespace EventPage
{
namespace
{
constexpr int kRowDataRole = 256;
constexpr std::size_t kHolidayAt = 4;

CScheduleDbMgr* Store()
{
    return OxelGUIToolkit::CUiSingleton<CScheduleDbMgr>::Instance();
}
} // namespace

std::vector<bool> MarkPlainList(const std::uint32_t* list, int scan, std::size_t flags)
{
    std::vector<bool> linked(flags, false);
    for (int index = 0; index < scan; ++index)
    {
        const std::uint32_t entry = list[index];
        if (entry == kFreeEntry)
        {
            break;
        }
        if (entry < flags)
        {
            linked[entry] = true;
        }
    }
    return linked;
}

void FillPlainAlarmOutTable(CCheckTableWidget* table, const DeviceLinkage& device, bool alarmDevice,
                            unsigned int alarmDeviceOutputs, const std::vector<bool>& linked, bool checkRows)
{
    if (!alarmDevice)
    {
        FillAlarmOutTable(table, device, linked, checkRows);
        return;
    }
    table->setRowCount(0);
    const unsigned int rows = std::min<unsigned int>(alarmDeviceOutputs, unsigned(kOutputFlags + kLocalOutputs));
    for (unsigned int output = 0; output < rows; ++output)
    {
        const int row = table->AddBottomLevelItem();
        table->SetText(row, 0, QString::asprintf("A->%u", output + 1));
        table->SetUserDefineData(row, 0, int(output), kRowDataRole);
        table->SetCheckState(row, 0, checkRows && output < linked.size() && linked[output]);
    }
}

int PlainListFromTable(const QTableWidget* table, std::uint32_t* list, int size)
{
    std::fill(list, list + size, kFreeEntry);
    int count = 0;
    for (int row = 0; row < table->rowCount() && count < size; ++row)
    {
        const QTableWidgetItem* cell = table->item(row, 0);
        if (cell != nullptr && cell->checkState() == Qt::Checked)
        {
            const int data = cell->data(kRowDataRole).toInt();
            if (data >= 0)
            {
                list[count++] = std::uint32_t(data);
            }
        }
    }
    return count;
}

void TakePlainOutputs(const QTableWidget* table, std::uint32_t& handle, std::uint32_t* list, std::uint32_t readHandle,
                      const std::uint32_t* readList, int readScan, int size)
{
    if (PlainListFromTable(table, list, size) != 0)
    {
        handle |= kHandleAlarmOut;
        return;
    }
    const bool listed = readScan > 0 && readList[0] != kFreeEntry;
    if ((readHandle & kHandleAlarmOut) != 0 && listed)
    {
        handle &= ~kHandleAlarmOut;
        return;
    }
    // An untouched page that linked nothing writes back what it read.
    std::copy(readList, readList + size, list);
}

void HolidaySegments(const tagDAXO_HOLIDAY_HANDLE& holiday, std::uint8_t* segments)
{
    std::memcpy(segments, holiday.byData + kHolidayAt, kHolidaySegments * 4);
}

void ShowArmScheduleWithHoliday(QComboBox* combo, CScheduleDbMgr::ScheduleType type, const std::uint8_t* schedule,
                                const tagDAXO_HOLIDAY_HANDLE* holiday, int segmentsPerDay)
{
    if (holiday == nullptr)
    {
        ShowArmSchedule(combo, type, schedule, segmentsPerDay);
        return;
    }
    OxelGUIToolkit::WeekSchedule week = ScheduleFromRecord(schedule);
    // Day 7 read as one more day of the same layout: the first day of a one-day schedule.
    std::uint8_t day[kScheduleBytes] = {};
    HolidaySegments(*holiday, day);
    week[kScheduleDays] = ScheduleFromRecord(day).value(0);
    ShowArmWeek(combo, type, week, segmentsPerDay);
}

void ReadArmScheduleWithHoliday(const QComboBox* combo, CScheduleDbMgr::ScheduleType type, bool holidayFlag,
                                std::uint8_t* schedule, tagDAXO_HOLIDAY_HANDLE* holiday)
{
    if (combo->currentIndex() < 0)
    {
        return;
    }
    const int chosen = combo->currentData().toInt();
    const OxelGUIToolkit::WeekSchedule week = chosen == kCustomSchedule
                                                  ? Store()->m_templateMaps.value(type)
                                                  : Store()->GetTemplateDataByType(type, chosen, holidayFlag);
    ScheduleToRecord(week, schedule);
    if (holiday == nullptr)
    {
        return;
    }
    // The holiday day written as day 0 of a one-day week, whose first eight segments are the holiday's.
    OxelGUIToolkit::WeekSchedule holidayWeek;
    const auto found = week.constFind(kScheduleDays);
    if (found != week.constEnd())
    {
        holidayWeek[0] = found.value();
    }
    std::uint8_t day[kScheduleBytes] = {};
    ScheduleToRecord(holidayWeek, day);
    std::memcpy(holiday->byData + kHolidayAt, day, kHolidaySegments * 4);
}
} // namespace EventPage
