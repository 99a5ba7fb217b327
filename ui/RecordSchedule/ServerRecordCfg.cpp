#include "ui/RecordSchedule/ServerRecordCfg.h"

#include "logical/Device/AbstractDeviceStruct.h"
#include "logical/InterfaceSet.h"
#include "ui/RecordSchedule/CameraParameterStruct.h"
#include "ui/RecordSchedule/RecordScheduleServices.h"

#include <DaxoSDK/DaxoSDK.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <Tamber/Singleton.h>
#include <Vistrel/InformationMgr.h>
#include <Vistrel/PublicClientController.h>

#include <QtCore/QCoreApplication>

#include <cstdint>
#include <cstring>

namespace Tessel
{
namespace
{
constexpr int kCVRType = 203;
constexpr int k256NVRType = 2213;
// The hard-disk table: a disk count at 4, then disk records of 144 bytes from 8, each led by its number.
constexpr int kDiskCountOffset = 4;
constexpr int kDiskOffset = 8;
constexpr int kDiskSize = 144;
constexpr int kMaxDisks = 33;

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
        m_strLastError = DeviceErrorText();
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

bool CServerRecordCfg::SaveParameter(const std::string& guid, const CameraParameterStruct& camera)
{
    // Leaving a server is a change of its channels as much as joining one.
    if (guid.empty() && camera.strStorageServerGUID.empty())
        return true;
    m_strLastError = NoChannelMapping();
    return false;
}

bool CServerRecordCfg::CopyParameter(const QList<CameraParameterStruct>& cameras, const std::string& guid)
{
    bool touchesServer = !guid.empty() && !cameras.isEmpty();
    for (const CameraParameterStruct& camera : cameras)
        touchesServer = touchesServer || !camera.strStorageServerGUID.empty();
    if (!touchesServer)
        return true;
    m_strLastError = NoChannelMapping();
    return false;
}

bool CServerRecordCfg::IsCameraInfoChanged(const CameraParameterStruct&)
{
    return false;
}

QList<int> CServerRecordCfg::GetCVRHDNoList(const std::string& guid) const
{
    tessel::AbstractNorvDeviceStruct server;
    if (!FindServer(guid, server) || server.iDeviceType != kCVRType || server.iUserID == -1)
        return {};
    CRecordScheduleParameter* store = ParameterStore();
    if (!store->GetCVRRelatedHD(server.iUserID))
    {
        OxelGUIToolkit::CUiSingleton<Vistrel::CInformationMgr>::Instance()->ShowLastErrorInfo(
            DeviceErrorText(), QString(), QString(), m_pParent);
        return {};
    }
    std::uint32_t count = 0;
    std::memcpy(&count, store->m_hdCfg.byData + kDiskCountOffset, sizeof(count));
    QList<int> disks;
    for (std::uint32_t i = 0; i < count && i < static_cast<std::uint32_t>(kMaxDisks); ++i)
    {
        std::uint32_t number = 0;
        std::memcpy(&number, store->m_hdCfg.byData + kDiskOffset + i * kDiskSize, sizeof(number));
        disks.append(static_cast<int>(number));
    }
    return disks;
}

int CServerRecordCfg::GetCVRRelatedHDNo()
{
    return -1;
}

bool CServerRecordCfg::GetQuotaCfg(int loginID, tagDAXO_DISK_QUOTA_CFG* quota)
{
    return quota != nullptr && ParameterStore()->GetServerQuota(loginID, quota);
}

bool CServerRecordCfg::AdvanceParamCfg(QWidget*)
{
    // The dialog edits the server's channel of the camera, which cannot be found yet.
    m_strLastError = NoChannelMapping();
    return false;
}
} // namespace Tessel
