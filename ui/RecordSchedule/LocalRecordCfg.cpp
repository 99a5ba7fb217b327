#include "ui/RecordSchedule/LocalRecordCfg.h"

#include "logical/Entity/CameraStruct.h"

namespace Tessel
{
CLocalRecordCfg::CLocalRecordCfg() = default;
CLocalRecordCfg::~CLocalRecordCfg() = default;

bool CLocalRecordCfg::GetChannelRecordParameter(const tessel::CameraStruct&)
{
    return false;
}

bool CLocalRecordCfg::IsEnableRecord()
{
    return m_bLoadedEnable;
}

void CLocalRecordCfg::SetEnableRecord(bool) {}

void CLocalRecordCfg::GetScheduleTemplateData(OxelGUIToolkit::WeekSchedule& week)
{
    week = m_loadedWeek;
}

void CLocalRecordCfg::SetScheduleTemplateData(const OxelGUIToolkit::WeekSchedule&) {}

bool CLocalRecordCfg::IsChanged(bool, const OxelGUIToolkit::WeekSchedule&) const
{
    return false;
}

bool CLocalRecordCfg::SaveParameter(const tessel::CameraStruct&)
{
    return false;
}

bool CLocalRecordCfg::CopyParameter(const QList<tessel::CameraStruct>&)
{
    return false;
}

void CLocalRecordCfg::AdvanceParamCfg(QWidget*) {}

int CLocalRecordCfg::GetTimeSlotNum() const
{
    return 8;
}

bool CLocalRecordCfg::IsNeedReboot()
{
    return !m_listNeedReboot.isEmpty();
}

void CLocalRecordCfg::ClearNeedRebootList()
{
    m_listNeedReboot.clear();
}

void CLocalRecordCfg::KeepLoadedState() {}
} // namespace Tessel
