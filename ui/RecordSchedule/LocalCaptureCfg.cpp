#include "ui/RecordSchedule/LocalCaptureCfg.h"

#include "ui/RecordSchedule/RecordScheduleServices.h"
#include "ui/RecordSchedule/SchedulePlan.h"
#include <PluginAPI/Entity/CameraStruct.h>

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

// The picture capture parameters' layout.
constexpr int kTimeResolutionOffset = 4;
constexpr int kTimeQualityOffset = 6;
constexpr int kTimeIntervalOffset = 8;
constexpr int kEventResolutionOffset = 24;
constexpr int kEventQualityOffset = 26;
constexpr int kEventIntervalOffset = 28;
constexpr int kEventCountOffset = 1760;

template <typename T> int ReadField(const std::uint8_t* record, int offset)
{
    T value;
    std::memcpy(&value, record + offset, sizeof(value));
    return static_cast<int>(value);
}

// Narrower fields keep the low bits of the value.
template <typename T> void WriteField(std::uint8_t* record, int offset, int value)
{
    const T narrowed = static_cast<T>(static_cast<std::uint32_t>(value));
    std::memcpy(record + offset, &narrowed, sizeof(narrowed));
}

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
    const bool read = ParameterStore()->GetCameraCaptureParmeter(camera.iUserID, camera.iChannelNo, false);
    // The values of another camera must not stay: after a failure the store's record is zeroed.
    ReadAdvanceParam();
    if (!read)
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

void CLocalCaptureCfg::ReadAdvanceParam()
{
    const std::uint8_t* record = ParameterStore()->m_jpegCaptureCfg.byData;
    m_stAdvanceParam.iTimeResolution = ReadField<std::uint16_t>(record, kTimeResolutionOffset);
    m_stAdvanceParam.iTimeQuality = ReadField<std::uint16_t>(record, kTimeQualityOffset);
    m_stAdvanceParam.iTimeInterval = ReadField<std::uint32_t>(record, kTimeIntervalOffset);
    m_stAdvanceParam.iEventResolution = ReadField<std::uint16_t>(record, kEventResolutionOffset);
    m_stAdvanceParam.iEventQuality = ReadField<std::uint16_t>(record, kEventQualityOffset);
    m_stAdvanceParam.iEventInterval = ReadField<std::uint32_t>(record, kEventIntervalOffset);
    m_stAdvanceParam.iEventCount = ReadField<std::uint8_t>(record, kEventCountOffset);
}

void CLocalCaptureCfg::WriteAdvanceParam() const
{
    std::uint8_t* record = ParameterStore()->m_jpegCaptureCfg.byData;
    WriteField<std::uint16_t>(record, kTimeResolutionOffset, m_stAdvanceParam.iTimeResolution);
    WriteField<std::uint16_t>(record, kTimeQualityOffset, m_stAdvanceParam.iTimeQuality);
    WriteField<std::uint32_t>(record, kTimeIntervalOffset, m_stAdvanceParam.iTimeInterval);
    WriteField<std::uint16_t>(record, kEventResolutionOffset, m_stAdvanceParam.iEventResolution);
    WriteField<std::uint16_t>(record, kEventQualityOffset, m_stAdvanceParam.iEventQuality);
    WriteField<std::uint32_t>(record, kEventIntervalOffset, m_stAdvanceParam.iEventInterval);
    WriteField<std::uint8_t>(record, kEventCountOffset, m_stAdvanceParam.iEventCount);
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
    // A count that allows no segment would leave the editor a single one and match no template.
    return ability.bTimeSegmentNumPresent && ability.iTimeSegmentNum > 0 ? ability.iTimeSegmentNum : 8;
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
    if (m_bAdvanceChanged)
        WriteAdvanceParam();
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
    if (m_bAdvanceChanged)
        WriteAdvanceParam();
    QString failures;
    for (const tessel::CameraStruct& camera : cameras)
    {
        if (!ParameterStore()->SetCameraCaptureParmeter(camera.iUserID, camera.iChannelNo))
            failures += "\n" + QString::fromLocal8Bit(camera.strCameraName.c_str()) + ": " + DeviceErrorText();
    }
    m_strLastError = failures;
    return failures.isEmpty();
}

void CLocalCaptureCfg::AdvanceParamCfg(const tessel::CameraStruct& camera, QWidget* parent)
{
    const Cravel::JpegCaptureAbility& ability = ParameterStore()->m_jpegCaptureAbility;
    const bool continuousEditable = ability.stContinuous.bSupport;
    const bool resolutionsChoosable =
        !ability.stContinuous.vecResolution.empty() || !ability.stEvent.vecResolution.empty();
    CAdvancedSnapshotCfg dialog(parent);
    dialog.m_jpegCaptureAbility = ability;
    dialog.SetSnapshotParam(camera.iUserID, camera.iChannelID, m_stAdvanceParam, continuousEditable,
                            resolutionsChoosable);
    if (dialog.exec() != 1)
        return;
    CaptureAdvanceParam accepted;
    dialog.GetSnapshotParam(accepted);
    // An earlier accepted change stays pending until it is saved or discarded.
    m_bAdvanceChanged = m_bAdvanceChanged || accepted != m_stAdvanceParam;
    m_stAdvanceParam = accepted;
}

} // namespace Tessel
