#include "ui/RecordSchedule/LocalCaptureCfg.h"

#include "logical/Entity/CameraStruct.h"
#include "ui/RecordSchedule/RecordScheduleServices.h"
#include "ui/RecordSchedule/SchedulePlan.h"

#include <DaxoSDK/DaxoSDK.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <Vistrel/PublicClientController.h>

#include <cstdint>
#include <cstring>

namespace Tessel
{
namespace
{
// The capture plan's layout.
constexpr int kEnableOffset = 4;
constexpr int kAllDayOffset = 8;
constexpr int kAllDaySize = 4;
constexpr int kSegmentOffset = 36;
constexpr int kSegmentSize = 8;
constexpr int kDays = 7;
constexpr int kDaySize = SchedulePlan::kSegmentsPerDay * kSegmentSize;
constexpr std::uint8_t kEventCode = 8;
constexpr int kHolidayAllDayOffset = 484;
constexpr int kHolidaySegmentOffset = 488;

// The holiday is shown and written when the channel's capture schedule has one and the device's holiday plan
// is enabled.
bool HasHoliday()
{
    const CRecordScheduleParameter* store = ParameterStore();
    return (store->m_jpegCaptureAbility.bSupportHolidayCapture ||
            store->m_jpegCaptureAbility.bSupportHolidaySchedule) &&
           store->IsHolidayEnable();
}

} // namespace

CLocalCaptureCfg::CLocalCaptureCfg() = default;
CLocalCaptureCfg::~CLocalCaptureCfg() = default;

bool CLocalCaptureCfg::GetChannelCaptureParameter(const tessel::CameraStruct& camera)
{
    m_bAdvanceChanged = false;
    if (!ParameterStore()->GetCameraCaptureParmeter(camera.iUserID, camera.iChannelNo, false))
    {
        m_strLastError = DeviceErrorText();
        m_strReadError = m_strLastError;
        m_bLoaded = false;
        return false;
    }
    m_bLoaded = true;
    m_strReadError.clear();
    return true;
}

bool CLocalCaptureCfg::RefuseUnread()
{
    if (m_bLoaded)
        return false;
    m_strLastError = m_strReadError;
    return true;
}

bool CLocalCaptureCfg::IsSupportScheduleCfg() const
{
    return ParameterStore()->m_bSupportSchedCapture;
}

bool CLocalCaptureCfg::IsSupportParameterCfg() const
{
    return ParameterStore()->m_bSupportJpegCaptureCfg;
}

bool CLocalCaptureCfg::IsEnableCapture()
{
    m_bLoadedEnable = ParameterStore()->m_schedCaptureCfg.byData[kEnableOffset] != 0;
    return m_bLoadedEnable;
}

void CLocalCaptureCfg::SetEnableCapture(bool enable)
{
    if (IsSupportScheduleCfg())
        ParameterStore()->m_schedCaptureCfg.byData[kEnableOffset] = enable ? 1 : 0;
}

void CLocalCaptureCfg::GetScheduleTemplateData(OxelGUIToolkit::WeekSchedule& week)
{
    week.clear();
    tagDAXO_SCHED_CAPTURECFG plan = ParameterStore()->m_schedCaptureCfg;
    for (int d = 0; d < kDays; ++d)
    {
        const std::uint8_t* allDay = plan.byData + kAllDayOffset + d * kAllDaySize;
        week.insert(d, SchedulePlan::ReadDay(plan.byData + kSegmentOffset + d * kDaySize, kSegmentSize, allDay[0] != 0,
                                             allDay[1], SchedulePlan::AllDay::ReplaceFirst));
    }
    if (HasHoliday())
    {
        const std::uint8_t* allDay = plan.byData + kHolidayAllDayOffset;
        week.insert(7, SchedulePlan::ReadDay(plan.byData + kHolidaySegmentOffset, kSegmentSize, allDay[0] != 0,
                                             allDay[1], SchedulePlan::AllDay::ReplaceFirst));
    }
    m_loadedWeek = week;
}

void CLocalCaptureCfg::SetScheduleTemplateData(const OxelGUIToolkit::WeekSchedule& week)
{
    if (!IsSupportScheduleCfg())
        return;
    std::uint8_t* plan = ParameterStore()->m_schedCaptureCfg.byData;
    std::uint8_t table[kDays * kDaySize] = {};
    bool fullWeek = true;
    for (int d = 0; d < kDays; ++d)
    {
        const std::vector<OxelGUIToolkit::ScheduleData> day = week.value(d);
        std::uint8_t* segments = table + d * kDaySize;
        if (day.empty())
            fullWeek = false;
        SchedulePlan::PackDay(day, segments, kSegmentSize, kEventCode);
        if (!SchedulePlan::IsWholeDay(segments))
            fullWeek = false;
    }
    for (int d = 0; d < kDays; ++d)
    {
        std::uint8_t* allDay = plan + kAllDayOffset + d * kAllDaySize;
        std::uint8_t* segments = table + d * kDaySize;
        if (!fullWeek)
        {
            allDay[0] = 0;
        }
        else if (allDay[0] == 1)
        {
            allDay[1] = segments[4];
            std::memcpy(segments, plan + kSegmentOffset + d * kDaySize, kDaySize);
        }
    }
    std::memcpy(plan + kSegmentOffset, table, sizeof(table));

    if (!HasHoliday())
        return;
    std::uint8_t segments[kDaySize] = {};
    const std::vector<OxelGUIToolkit::ScheduleData> day = week.value(7);
    SchedulePlan::PackDay(day, segments, kSegmentSize, kEventCode);
    bool full = !day.empty();
    for (std::size_t i = 0; i < day.size() && i < static_cast<std::size_t>(SchedulePlan::kSegmentsPerDay); ++i)
        full = full && SchedulePlan::IsWholeDay(segments + i * kSegmentSize);
    std::uint8_t* allDay = plan + kHolidayAllDayOffset;
    if (!full)
    {
        allDay[0] = 0;
    }
    else if (allDay[0] == 1)
    {
        allDay[1] = segments[4];
        std::memcpy(segments, plan + kHolidaySegmentOffset, sizeof(segments));
    }
    std::memcpy(plan + kHolidaySegmentOffset, segments, sizeof(segments));
}

int CLocalCaptureCfg::GetTimeSlotNum() const
{
    const Cravel::JpegCaptureAbility& ability = ParameterStore()->m_jpegCaptureAbility;
    return ability.bTimeSegmentNumPresent ? ability.iTimeSegmentNum : 8;
}

bool CLocalCaptureCfg::IsChanged(bool enabled, const OxelGUIToolkit::WeekSchedule& week) const
{
    if (IsSupportScheduleCfg())
    {
        if (enabled != m_bLoadedEnable)
            return true;
        if (m_bLoadedEnable && week != m_loadedWeek)
            return true;
    }
    if (IsSupportParameterCfg())
        return m_bAdvanceChanged;
    return false;
}

bool CLocalCaptureCfg::SaveParameter(const tessel::CameraStruct& camera)
{
    if (RefuseUnread())
        return false;
    if (!ParameterStore()->SetCameraCaptureParmeter(camera.iUserID, camera.iChannelNo))
    {
        m_strLastError = DeviceErrorText();
        return false;
    }
    UpdateUIData();
    return true;
}

void CLocalCaptureCfg::UpdateUIData()
{
    m_bAdvanceChanged = false;
    IsEnableCapture();
    OxelGUIToolkit::WeekSchedule week;
    GetScheduleTemplateData(week);
}

bool CLocalCaptureCfg::CopyParameter(const QList<tessel::CameraStruct>& cameras)
{
    if (RefuseUnread())
        return false;
    QString failures;
    for (const tessel::CameraStruct& camera : cameras)
    {
        if (!ParameterStore()->SetCameraCaptureParmeter(camera.iUserID, camera.iChannelNo))
            failures += "\n" + QString::fromLocal8Bit(camera.strCameraName.c_str()) + ": " + DeviceErrorText();
    }
    m_strLastError = failures;
    return failures.isEmpty();
}

void CLocalCaptureCfg::AdvanceParamCfg(const tessel::CameraStruct&, QWidget*)
{
    // The advanced snapshot settings dialog comes with its own class; until then nothing is pending.
}

} // namespace Tessel
