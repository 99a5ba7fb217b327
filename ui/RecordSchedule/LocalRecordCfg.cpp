#include "ui/RecordSchedule/LocalRecordCfg.h"

#include "logical/Entity/CameraStruct.h"
#include "ui/RecordSchedule/AdvancedRecordCfg.h"
#include "ui/RecordSchedule/RecordScheduleServices.h"
#include "ui/RecordSchedule/SchedulePlan.h"

#include <DaxoSDK/DaxoSDK.h>
#include <OxelGUIToolkit/GUIToolkit.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <Vistrel/PublicClientController.h>

#include <QtCore/QTime>

#include <cstdint>
#include <cstring>

namespace Tessel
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
constexpr int kSegmentAreaSize = kDays * kSegmentsPerDay * kSegmentSize;
constexpr int kPostRecordOffset = 2472;
constexpr int kPreRecordOffset = 2476;
constexpr int kDurationOffset = 2480;
constexpr int kRedundantOffset = 2484;
constexpr int kAudioOffset = 2485;
constexpr int kStreamTypeOffset = 2486;
// The holiday record's layout.
constexpr int kHolidayAllDayOffset = 4;
constexpr int kHolidayTypeOffset = 6;
constexpr int kHolidaySegmentOffset = 8;
constexpr int kHolidaySegmentSize = 8;

std::uint32_t ReadU32(const std::uint8_t* bytes)
{
    std::uint32_t value = 0;
    std::memcpy(&value, bytes, sizeof(value));
    return value;
}

void WriteU32(std::uint8_t* bytes, std::uint32_t value)
{
    std::memcpy(bytes, &value, sizeof(value));
}

constexpr int kDeviceType2301 = 2301;
constexpr int kDeviceTypeOffset = 138;

} // namespace

CLocalRecordCfg::CLocalRecordCfg() = default;
CLocalRecordCfg::~CLocalRecordCfg() = default;

bool CLocalRecordCfg::GetChannelRecordParameter(const tessel::CameraStruct& camera)
{
    m_bAdvanceChanged = false;
    CRecordScheduleParameter* store = ParameterStore();
    if (!store->GetCameraRecordParmeter(camera.iUserID, camera.iChannelNo, true))
    {
        m_strLastError = DeviceErrorText();
        m_strReadError = m_strLastError;
        m_bLoaded = false;
        return false;
    }
    m_bLoaded = true;
    m_strReadError.clear();
    ReadAdvanceParam();
    return true;
}

void CLocalRecordCfg::ReadAdvanceParam()
{
    const std::uint8_t* record = ParameterStore()->m_recordV40.byData;
    m_advanceParam.iPreRecordTime = static_cast<int>(ReadU32(record + kPreRecordOffset));
    m_advanceParam.iPostRecordTime = static_cast<int>(ReadU32(record + kPostRecordOffset));
    m_advanceParam.iDuration = static_cast<int>(ReadU32(record + kDurationOffset));
    m_advanceParam.bRedundant = record[kRedundantOffset] != 0;
    m_advanceParam.bAudioRecord = record[kAudioOffset] != 0;
    m_advanceParam.iStreamType = record[kStreamTypeOffset];
}

void CLocalRecordCfg::WriteAdvanceParam()
{
    std::uint8_t* record = ParameterStore()->m_recordV40.byData;
    WriteU32(record + kPreRecordOffset, static_cast<std::uint32_t>(m_advanceParam.iPreRecordTime));
    WriteU32(record + kPostRecordOffset, static_cast<std::uint32_t>(m_advanceParam.iPostRecordTime));
    WriteU32(record + kDurationOffset, static_cast<std::uint32_t>(m_advanceParam.iDuration));
    record[kRedundantOffset] = m_advanceParam.bRedundant ? 1 : 0;
    record[kAudioOffset] = m_advanceParam.bAudioRecord ? 1 : 0;
    record[kStreamTypeOffset] = static_cast<std::uint8_t>(m_advanceParam.iStreamType);
}

bool CLocalRecordCfg::IsEnableRecord()
{
    m_bLoadedEnable = ReadU32(ParameterStore()->m_recordV40.byData + kEnableOffset) != 0;
    return m_bLoadedEnable;
}

void CLocalRecordCfg::SetEnableRecord(bool enable)
{
    WriteU32(ParameterStore()->m_recordV40.byData + kEnableOffset, enable ? 1 : 0);
}

void CLocalRecordCfg::GetScheduleTemplateData(OxelGUIToolkit::WeekSchedule& week)
{
    week.clear();
    CRecordScheduleParameter* store = ParameterStore();
    DAXO_RECORD_V40 record = store->m_recordV40;
    for (int d = 0; d < kDays; ++d)
    {
        const std::uint8_t* allDay = record.byData + kAllDayOffset + d * kAllDaySize;
        week.insert(d,
                    SchedulePlan::ReadDay(record.byData + kSegmentOffset + d * kSegmentsPerDay * kSegmentSize,
                                          kSegmentSize, allDay[0] != 0, allDay[1], SchedulePlan::AllDay::ReplaceAll));
    }
    if (store->IsHolidayEnable())
    {
        tagDAXO_HOLIDAY_RECORD holiday = store->m_holidayRecord;
        std::uint16_t allDay = 0;
        std::memcpy(&allDay, holiday.byData + kHolidayAllDayOffset, sizeof(allDay));
        week.insert(7, SchedulePlan::ReadDay(holiday.byData + kHolidaySegmentOffset, kHolidaySegmentSize, allDay != 0,
                                             holiday.byData[kHolidayTypeOffset], SchedulePlan::AllDay::ReplaceAll));
    }
    m_loadedWeek = week;
}

void CLocalRecordCfg::SetScheduleTemplateData(const OxelGUIToolkit::WeekSchedule& week)
{
    CRecordScheduleParameter* store = ParameterStore();
    std::uint8_t* record = store->m_recordV40.byData;
    std::uint8_t table[kSegmentAreaSize] = {};
    bool fullWeek = true;
    for (int d = 0; d < kDays; ++d)
    {
        const std::vector<OxelGUIToolkit::ScheduleData> day = week.value(d);
        std::uint8_t* segments = table + d * kSegmentsPerDay * kSegmentSize;
        if (day.empty())
            fullWeek = false;
        SchedulePlan::PackDay(day, segments, kSegmentSize, kEventCode);
        if (!SchedulePlan::IsWholeDay(segments))
            fullWeek = false;
    }
    for (int d = 0; d < kDays; ++d)
    {
        std::uint8_t* allDay = record + kAllDayOffset + d * kAllDaySize;
        std::uint8_t* segments = table + d * kSegmentsPerDay * kSegmentSize;
        if (!fullWeek)
        {
            allDay[0] = 0;
        }
        else if (allDay[0] == 1)
        {
            // A day the device already records all day keeps its own segments.
            allDay[1] = segments[4];
            std::memcpy(segments, record + kSegmentOffset + d * kSegmentsPerDay * kSegmentSize,
                        kSegmentsPerDay * kSegmentSize);
        }
    }
    std::memcpy(record + kSegmentOffset, table, kSegmentAreaSize);

    if (!store->IsHolidayEnable())
        return;
    std::uint8_t* holiday = store->m_holidayRecord.byData;
    std::uint8_t segments[kSegmentsPerDay * kHolidaySegmentSize] = {};
    const std::vector<OxelGUIToolkit::ScheduleData> day = week.value(7);
    SchedulePlan::PackDay(day, segments, kHolidaySegmentSize, kEventCode);
    bool full = !day.empty();
    for (std::size_t i = 0; i < day.size() && i < static_cast<std::size_t>(kSegmentsPerDay); ++i)
        full = full && SchedulePlan::IsWholeDay(segments + i * kHolidaySegmentSize);
    std::uint16_t allDay = 0;
    std::memcpy(&allDay, holiday + kHolidayAllDayOffset, sizeof(allDay));
    if (full)
    {
        if (allDay == 1)
        {
            holiday[kHolidayTypeOffset] = segments[4];
            std::memcpy(segments, holiday + kHolidaySegmentOffset, sizeof(segments));
        }
    }
    else
    {
        allDay = 0;
        std::memcpy(holiday + kHolidayAllDayOffset, &allDay, sizeof(allDay));
    }
    std::memcpy(holiday + kHolidaySegmentOffset, segments, sizeof(segments));
}

bool CLocalRecordCfg::IsChanged(bool enabled, const OxelGUIToolkit::WeekSchedule& week) const
{
    if (enabled != m_bLoadedEnable)
        return true;
    if (!enabled)
        return false;
    if (week != m_loadedWeek)
        return true;
    return m_bAdvanceChanged;
}

bool CLocalRecordCfg::RefuseUnread()
{
    if (m_bLoaded)
        return false;
    m_strLastError = m_strReadError;
    return true;
}

bool CLocalRecordCfg::SaveParameter(const tessel::CameraStruct& camera)
{
    if (RefuseUnread())
        return false;
    CRecordScheduleParameter* store = ParameterStore();
    if (m_bAdvanceChanged)
        WriteAdvanceParam();
    if (!store->SetCameraRecordParmeter(camera.iUserID, camera.iChannelNo, true))
    {
        m_strLastError = DeviceErrorText();
        return false;
    }
    if (store->m_bStreamTypeChanged)
        m_listNeedReboot.append({camera.iUserID, camera.strCameraName});
    UpdateUIData();
    return true;
}

void CLocalRecordCfg::UpdateUIData()
{
    m_bAdvanceChanged = false;
    IsEnableRecord();
    OxelGUIToolkit::WeekSchedule week;
    GetScheduleTemplateData(week);
}

bool CLocalRecordCfg::CopyParameter(const QList<tessel::CameraStruct>& cameras)
{
    if (RefuseUnread())
        return false;
    CRecordScheduleParameter* store = ParameterStore();
    if (m_bAdvanceChanged)
        WriteAdvanceParam();
    QString failures;
    for (const tessel::CameraStruct& camera : cameras)
    {
        if (store->SetCameraRecordParmeter(camera.iUserID, camera.iChannelNo, true))
        {
            if (store->m_bStreamTypeChanged)
                m_listNeedReboot.append({camera.iUserID, camera.strCameraName});
            continue;
        }
        failures += "\n" + QString::fromLocal8Bit(camera.strCameraName.c_str()) + ": " + DeviceErrorText();
    }
    m_strLastError = failures;
    return failures.isEmpty();
}

void CLocalRecordCfg::AdvanceParamCfg(QWidget* parent)
{
    CRecordScheduleParameter* store = ParameterStore();
    CAdvancedRecordCfg dialog(parent, false);
    dialog.SetChannelInputAbility(store->m_channelInputAbility);
    dialog.SetRecordAbility(store->m_recordAbility);
    dialog.m_nPreRecord = m_advanceParam.iPreRecordTime;
    dialog.m_nPostRecord = m_advanceParam.iPostRecordTime;
    dialog.m_nDuration = m_advanceParam.iDuration;
    dialog.m_bRedundant = m_advanceParam.bRedundant;
    dialog.m_bAudioRecord = m_advanceParam.bAudioRecord;
    dialog.m_nStreamType = m_advanceParam.iStreamType;

    std::uint16_t deviceType = 0;
    std::memcpy(&deviceType, store->m_deviceCfgV40.byData + kDeviceTypeOffset, sizeof(deviceType));
    ParamShowOption option;
    option.bDeviceType2301 = deviceType == kDeviceType2301;
    option.bShowRedundant =
        store->m_basicCapability.bRecordExist ? store->m_basicCapability.bSupportRedundantRecord : true;
    option.bEnableStreamType =
        store->m_channelInputAbility.bValid ? store->m_channelInputAbility.bStreamTypeChoosable : false;
    dialog.ShowAdvancedInfo(option);
    if (dialog.exec() != 1)
        return;
    RecordAdvanceParam chosen;
    chosen.iPreRecordTime = dialog.m_nPreRecord;
    chosen.iPostRecordTime = dialog.m_nPostRecord;
    chosen.iDuration = dialog.m_nDuration;
    chosen.bRedundant = dialog.m_bRedundant;
    chosen.bAudioRecord = dialog.m_bAudioRecord;
    chosen.iStreamType = dialog.m_nStreamType;
    m_bAdvanceChanged =
        chosen.iPreRecordTime != m_advanceParam.iPreRecordTime ||
        chosen.iPostRecordTime != m_advanceParam.iPostRecordTime || chosen.iDuration != m_advanceParam.iDuration ||
        chosen.bRedundant != m_advanceParam.bRedundant || chosen.bAudioRecord != m_advanceParam.bAudioRecord ||
        chosen.iStreamType != m_advanceParam.iStreamType;
    m_advanceParam = chosen;
}

int CLocalRecordCfg::GetTimeSlotNum() const
{
    int segments = ParameterStore()->m_recordAbility.iTimeSegmentNum;
    return segments > 0 ? segments : 8;
}

void CLocalRecordCfg::Reboot(QStringList& failed)
{
    QList<int> restarted;
    for (const RebootEntry& entry : m_listNeedReboot)
    {
        if (restarted.contains(entry.iLoginID))
            continue;
        restarted.append(entry.iLoginID);
        if (!ParameterStore()->Reboot(entry.iLoginID))
            failed.append(OxelGUIToolkit::ConvertToUnicode(entry.strName.c_str()));
    }
    m_listNeedReboot.clear();
}

bool CLocalRecordCfg::IsNeedReboot()
{
    return !m_listNeedReboot.isEmpty();
}

void CLocalRecordCfg::ClearNeedRebootList()
{
    m_listNeedReboot.clear();
}

} // namespace Tessel
