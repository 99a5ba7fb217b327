#include "ui/RecordSchedule/LocalCaptureCfg.h"

#include "logical/Entity/CameraStruct.h"

namespace Tessel
{
CLocalCaptureCfg::CLocalCaptureCfg() = default;
CLocalCaptureCfg::~CLocalCaptureCfg() = default;

bool CLocalCaptureCfg::GetChannelCaptureParameter(const tessel::CameraStruct&)
{
    return false;
}

bool CLocalCaptureCfg::IsSupportScheduleCfg() const
{
    return false;
}

bool CLocalCaptureCfg::IsSupportParameterCfg() const
{
    return false;
}

bool CLocalCaptureCfg::IsEnableCapture()
{
    return m_bLoadedEnable;
}

void CLocalCaptureCfg::SetEnableCapture(bool) {}

void CLocalCaptureCfg::GetScheduleTemplateData(OxelGUIToolkit::WeekSchedule& week)
{
    week = m_loadedWeek;
}

void CLocalCaptureCfg::SetScheduleTemplateData(const OxelGUIToolkit::WeekSchedule&) {}

int CLocalCaptureCfg::GetTimeSlotNum() const
{
    return 8;
}

bool CLocalCaptureCfg::IsChanged(bool, const OxelGUIToolkit::WeekSchedule&) const
{
    return false;
}

bool CLocalCaptureCfg::SaveParameter(const tessel::CameraStruct&)
{
    return false;
}

bool CLocalCaptureCfg::CopyParameter(const QList<tessel::CameraStruct>&)
{
    return false;
}

void CLocalCaptureCfg::AdvanceParamCfg(const tessel::CameraStruct&, QWidget*) {}

void CLocalCaptureCfg::KeepLoadedState() {}
} // namespace Tessel
