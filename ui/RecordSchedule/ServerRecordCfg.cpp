#include "ui/RecordSchedule/ServerRecordCfg.h"

#include "logical/Device/AbstractDeviceStruct.h"
#include "logical/InterfaceSet.h"
#include "ui/RecordSchedule/CameraParameterStruct.h"
#include "ui/RecordSchedule/RecordScheduleServices.h"

#include <DaxoSDK/DaxoSDK.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <Tamber/Singleton.h>
#include <Vistrel/PublicClientController.h>

#include <QtCore/QCoreApplication>

namespace Tessel
{
namespace
{
constexpr int kCVRType = 203;
constexpr int k256NVRType = 2213;

bool FindServer(const std::string& guid, tessel::AbstractNorvDeviceStruct& server)
{
    tessel::CInterfaceSet* interfaces = Tamber::CSingleton<tessel::CInterfaceSet>::Instance();
    return !guid.empty() && interfaces != nullptr && interfaces->GetAbstractDeviceStructByDeviceGUID(server, guid);
}

QString NoChannelMapping()
{
    return QCoreApplication::translate("CServerRecordCfg",
                                       "The storage server's channels of a camera cannot be configured yet.");
}
} // namespace

CServerRecordCfg::CServerRecordCfg(QWidget* parent) : m_pParent(parent) {}
CServerRecordCfg::~CServerRecordCfg() = default;

bool CServerRecordCfg::IsCVR(const std::string& guid) const
{
    tessel::AbstractNorvDeviceStruct server;
    return FindServer(guid, server) && server.iDeviceType == kCVRType;
}

bool CServerRecordCfg::Is256NVR(const std::string& guid) const
{
    tessel::AbstractNorvDeviceStruct server;
    return FindServer(guid, server) && server.iDeviceType == k256NVRType;
}

bool CServerRecordCfg::GetStorageServerParameter(const std::string& guid)
{
    if (!guid.empty() && guid == m_strLoadedGUID)
        return true;
    m_strLoadedGUID.clear();
    CRecordScheduleParameter* store = ParameterStore();
    store->GetStorageServerParameter(-1, -1);
    tessel::AbstractNorvDeviceStruct server;
    if (!FindServer(guid, server))
        return false;
    if (server.iUserID < 0)
    {
        m_strLastError = QCoreApplication::translate("CServerRecordCfg", "Login failed!");
        return false;
    }
    if (!store->GetStorageServerParameter(server.iUserID, server.iDeviceType))
    {
        CPublicClientController* facade = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current();
        m_strLastError =
            facade != nullptr ? facade->GetErrorInfoByCode(1, static_cast<int>(DAXO_GetLastError())) : QString();
        return false;
    }
    m_strLoadedGUID = guid;
    return true;
}

bool CServerRecordCfg::GetChannelRecordParameter(const CameraParameterStruct& camera)
{
    if (camera.strStorageServerGUID.empty())
        return true;
    m_strLastError = NoChannelMapping();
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

// Nothing of a server's channel is held yet, so there is nothing to set.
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
    // No server channel is ever loaded, so only a change of server counts.
    return guid != oldGuid;
}

bool CServerRecordCfg::SaveParameter(const std::string& guid, const CameraParameterStruct&)
{
    if (guid.empty())
        return true;
    m_strLastError = NoChannelMapping();
    return false;
}

bool CServerRecordCfg::CopyParameter(const QList<CameraParameterStruct>& cameras, const std::string& guid)
{
    if (guid.empty() || cameras.isEmpty())
        return true;
    m_strLastError = NoChannelMapping();
    return false;
}

bool CServerRecordCfg::IsCameraInfoChanged(const CameraParameterStruct&)
{
    return false;
}

QList<int> CServerRecordCfg::GetCVRHDNoList(const std::string&) const
{
    // The hard-disk list of a CVR is read with the channel mapping.
    return {};
}

int CServerRecordCfg::GetCVRRelatedHDNo()
{
    return -1;
}

bool CServerRecordCfg::GetQuotaCfg(int loginID, tagDAXO_DISK_QUOTA_CFG* quota)
{
    return quota != nullptr && ParameterStore()->GetServerQuota(loginID, quota);
}

void CServerRecordCfg::AdvanceParamCfg(QWidget*)
{
    m_strLastError = NoChannelMapping();
}
} // namespace Tessel
