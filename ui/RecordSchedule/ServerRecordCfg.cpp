#include "ui/RecordSchedule/ServerRecordCfg.h"

#include "ui/RecordSchedule/CameraParameterStruct.h"

namespace Tessel
{
CServerRecordCfg::CServerRecordCfg(QWidget* parent) : m_pParent(parent) {}
CServerRecordCfg::~CServerRecordCfg() = default;

bool CServerRecordCfg::IsCVR(const std::string&) const
{
    return false;
}

bool CServerRecordCfg::Is256NVR(const std::string&) const
{
    return false;
}

bool CServerRecordCfg::GetStorageServerParameter(const std::string&)
{
    return false;
}

bool CServerRecordCfg::GetChannelRecordParameter(const CameraParameterStruct&)
{
    return false;
}

bool CServerRecordCfg::IsEnableRecord()
{
    return false;
}

bool CServerRecordCfg::IsEnablePicture()
{
    return false;
}

bool CServerRecordCfg::IsEnableAddInfo()
{
    return false;
}

void CServerRecordCfg::SetEnableRecord(bool) {}
void CServerRecordCfg::SetEnablePicture(bool) {}
void CServerRecordCfg::SetEnableAddInfo(bool) {}

void CServerRecordCfg::GetScheduleTemplateData(OxelGUIToolkit::WeekSchedule& week)
{
    week.clear();
}

void CServerRecordCfg::SetScheduleTemplateData(const OxelGUIToolkit::WeekSchedule&) {}

bool CServerRecordCfg::IsChanged(const std::string& guid, const std::string& oldGuid, bool,
                                 const OxelGUIToolkit::WeekSchedule&, int, bool, bool)
{
    return guid != oldGuid;
}

bool CServerRecordCfg::SaveParameter(const std::string&, const CameraParameterStruct&)
{
    return false;
}

bool CServerRecordCfg::CopyParameter(const QList<CameraParameterStruct>&, const std::string&)
{
    return false;
}

bool CServerRecordCfg::IsCameraInfoChanged(const CameraParameterStruct&)
{
    return false;
}

QList<int> CServerRecordCfg::GetCVRHDNoList(const std::string&) const
{
    return {};
}

int CServerRecordCfg::GetCVRRelatedHDNo()
{
    return -1;
}

bool CServerRecordCfg::GetQuotaCfg(int, tagDAXO_DISK_QUOTA_CFG*)
{
    return false;
}

void CServerRecordCfg::AdvanceParamCfg(QWidget*) {}
} // namespace Tessel
