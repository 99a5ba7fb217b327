#include "ui/RecordSchedule/LocalRecordCfg.h"

#include "ui/RecordSchedule/AdvancedRecordCfg.h"
#include "ui/RecordSchedule/RecordPlan.h"
#include "ui/RecordSchedule/RecordScheduleServices.h"
#include "ui/RecordSchedule/SchedulePlan.h"
#include <PluginAPI/Entity/CameraStruct.h>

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
constexpr int kSegmentsPerDay = SchedulePlan::kSegmentsPerDay;
constexpr std::uint8_t kEventCode = 13;
// The holiday record's layout.
constexpr int kHolidayAllDayOffset = 4;
constexpr int kHolidayTypeOffset = 6;
constexpr int kHolidaySegmentOffset = 8;
constexpr int kHolidaySegmentSize = 8;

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
    m_advanceParam = RecordPlan::ReadAdvance(ParameterStore()->m_recordV40);
}

void CLocalRecordCfg::WriteAdvanceParam()
{
    RecordPlan::WriteAdvance(ParameterStore()->m_recordV40, m_advanceParam);
}

bool CLocalRecordCfg::IsEnableRecord()
{
    m_bLoadedEnable = RecordPlan::IsEnabled(ParameterStore()->m_recordV40);
    return m_bLoadedEnable;
}

void CLocalRecordCfg::SetEnableRecord(bool enable)
{
    RecordPlan::SetEnabled(ParameterStore()->m_recordV40, enable);
}

void CLocalRecordCfg::GetScheduleTemplateData(OxelGUIToolkit::WeekSchedule& week)
{
    CRecordScheduleParameter* store = ParameterStore();
    RecordPlan::ReadWeek(store->m_recordV40, week);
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
    RecordPlan::WriteWeek(store->m_recordV40, week);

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
    RecordPlan::ToDialog(dialog, m_advanceParam);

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
    const RecordAdvanceParam chosen = RecordPlan::FromDialog(dialog);
    // An earlier accepted change stays pending until it is saved or discarded.
    m_bAdvanceChanged = m_bAdvanceChanged || !RecordPlan::operator==(chosen, m_advanceParam);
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
