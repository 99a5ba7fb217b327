#include "ui/EventManagement/EventAlarmDevice.h"

#include "ui/DeviceConfig/StreamCfgBusiness.h"
#include "ui/EventManagement/CheckTableWidget.h"
#include "ui/EventManagement/EventSchedule.h"

#include <PluginAPI/Plugin/ICamera.h>

#include <Cravel/BasicCapability.h>
#include <Gantrel/DeviceAbilityMgr.h>

#include <QtWidgets/QTableWidget>

#include <algorithm>
#include <cstring>
#include <string>

namespace EventPage
{
namespace
{
constexpr int kRowDataRole = 256;

std::uint32_t RangeCount(const Cravel::NumberRange& range)
{
    return range.bSupport && range.iLast >= range.iFirst ? std::uint32_t(range.iLast - range.iFirst) + 1 : 0;
}

std::uint32_t Entry(const std::uint8_t* list, int index)
{
    return DaxoRecord::Word(list, std::size_t(index) * 4);
}
} // namespace

bool IsAlarmDevice(const tessel::ICamera& camera)
{
    return Tamber::CSingleton<gnt::CDeviceAbilityMgr>::Instance()->IsAlarmDevice(
        static_cast<unsigned short>(camera.GetDeviceType()));
}

unsigned int AlarmDeviceOutputCount(int loginID)
{
    Cravel::BasicCapability capability{std::string()};
    unsigned int status = 0;
    if (!Cravel::BasicCapability::GetBasicCapability(capability, status, loginID))
    {
        return 0;
    }
    const std::uint64_t count =
        std::uint64_t(RangeCount(capability.stAlarmOutRange)) + RangeCount(capability.stAlarmOutRange2);
    return unsigned(std::min<std::uint64_t>(count, kListedOutputs));
}

void FillAlarmDeviceOutTable(CCheckTableWidget* table, unsigned int count, const std::vector<bool>& linked,
                             bool checkRows)
{
    table->setRowCount(0);
    for (int output = 0; output < int(std::min<unsigned int>(count, kListedOutputs)); ++output)
    {
        const int row = table->AddBottomLevelItem();
        table->SetText(row, 0, QString::asprintf("A->%d", output + 1));
        table->SetUserDefineData(row, 0, output, kRowDataRole);
        table->SetCheckState(row, 0, checkRows && output < int(linked.size()) && linked[std::size_t(output)]);
    }
}

std::vector<bool> ListedOutputs(const std::uint8_t* list, std::int32_t reportedCount)
{
    std::vector<bool> linked(kListedOutputs, false);
    const int scanned = reportedCount < 0                                        ? 0
                        : (reportedCount == 0 || reportedCount > kListedOutputs) ? kListedOutputs
                                                                                 : reportedCount;
    for (int index = 0; index < scanned; ++index)
    {
        const std::uint32_t output = Entry(list, index);
        if (output == kFreeEntry)
        {
            break;
        }
        if (output < std::uint32_t(kListedOutputs))
        {
            linked[output] = true;
        }
    }
    return linked;
}

void ReadOutputList(const QTableWidget* table, const std::uint8_t* readList, std::uint32_t readHandle,
                    std::uint8_t* list, std::uint32_t& handle)
{
    std::vector<std::uint32_t> checked;
    for (int row = 0; table != nullptr && row < table->rowCount(); ++row)
    {
        const QTableWidgetItem* cell = table->item(row, 0);
        if (cell == nullptr || cell->data(Qt::CheckStateRole).toInt() != Qt::Checked)
        {
            continue;
        }
        const int data = cell->data(kRowDataRole).toInt();
        if (data >= 0 && data < kListedOutputs && int(checked.size()) < kListedOutputs)
        {
            checked.push_back(std::uint32_t(data));
        }
    }
    if (checked.empty() && (readHandle & kHandleAlarmOut) == 0)
    {
        std::memmove(list, readList, std::size_t(kListedOutputs) * 4);
        return;
    }
    for (int index = 0; index < kListedOutputs; ++index)
    {
        DaxoRecord::SetWord(list, std::size_t(index) * 4,
                            index < int(checked.size()) ? checked[std::size_t(index)] : kFreeEntry);
    }
    if (!checked.empty())
    {
        handle |= kHandleAlarmOut;
    }
    else if (Entry(readList, 0) != kFreeEntry)
    {
        handle &= ~kHandleAlarmOut;
    }
}

bool ReadHoliday(Tessel::CStreamCfgBusiness& config, int loginID, int channel, int command,
                 tagDAXO_HOLIDAY_HANDLE& record)
{
    std::memset(record.byData, 0, sizeof(record.byData));
    if (config.GetCameraHolidayParameters(loginID, channel, command, &record) == 0)
    {
        return true;
    }
    std::memset(record.byData, 0, sizeof(record.byData));
    return false;
}

bool WriteHoliday(Tessel::CStreamCfgBusiness& config, int loginID, int channel, int command,
                  tagDAXO_HOLIDAY_HANDLE& record)
{
    const int result = config.SetCameraHolidayParameters(loginID, channel, command, &record);
    return result == 0 || result == kHolidayNotSupported;
}

void HolidayToWeek(const tagDAXO_HOLIDAY_HANDLE& record, OxelGUIToolkit::WeekSchedule& week)
{
    week[kHolidayDay] = DayFromRecord(record.byData + DaxoHolidayHandle::kSegments);
}

void WeekToHoliday(const OxelGUIToolkit::WeekSchedule& week, tagDAXO_HOLIDAY_HANDLE& record)
{
    DayToRecord(week.value(kHolidayDay), record.byData + DaxoHolidayHandle::kSegments);
}
} // namespace EventPage
