#include "ui/RecordSchedule/ServerRecordCfg.h"

#include "logical/InterfaceSet.h"
#include "ui/DeviceConfig/DeviceCfgBusiness.h"
#include "ui/RecordSchedule/AdvancedRecordCfg.h"
#include "ui/RecordSchedule/CameraParameterStruct.h"
#include "ui/RecordSchedule/RecordPlan.h"
#include "ui/RecordSchedule/RecordScheduleServices.h"
#include "ui/RecordSchedule/ServerRecordTypes.h"
#include <PluginAPI/Device/AbstractDeviceStruct.h>

#include <OxelGUIToolkit/UiSingleton.h>
#include <Tamber/Singleton.h>
#include <Vistrel/InformationMgr.h>

#include <QtCore/QCoreApplication>

#include <algorithm>
#include <cstring>

namespace Tessel
{
namespace
{
constexpr int kMaxDisks = 33;

QString LoginFailed()
{
    return QCoreApplication::translate("QObject", "Login failed!");
}

template <class Record> void Zero(Record& record)
{
    std::memset(static_cast<void*>(&record), 0, sizeof(Record));
}
} // namespace

CServerRecordCfg::CServerRecordCfg(QWidget* parent) : m_pParent(parent) {}
CServerRecordCfg::~CServerRecordCfg() = default;

bool CServerRecordCfg::GetStorageServer(const std::string& guid, tessel::AbstractNorvDeviceStruct& server) const
{
    return ServerRecord::FindServer(guid, server);
}

bool CServerRecordCfg::IsCVR(const std::string& guid) const
{
    tessel::AbstractNorvDeviceStruct server;
    return GetStorageServer(guid, server) && server.iDeviceType == ServerRecord::kCVRType;
}

bool CServerRecordCfg::Is256NVR(const std::string& guid) const
{
    tessel::AbstractNorvDeviceStruct server;
    return GetStorageServer(guid, server) && server.iDeviceType == ServerRecord::k256NVRType;
}

bool CServerRecordCfg::LoadServer(const std::string& guid, const tessel::AbstractNorvDeviceStruct& server)
{
    m_strServerGUID.clear();
    if (!ParameterStore()->GetStorageServerParameter(server.iUserID, server.iDeviceType))
    {
        m_strErrorInfo = DeviceErrorText();
        return false;
    }
    if (server.iUserID == -1)
    {
        m_strErrorInfo = LoginFailed();
        return false;
    }
    m_strServerGUID = guid;
    m_strFailedLoadGUID.clear();
    return true;
}

bool CServerRecordCfg::GetStorageServerParameter(const std::string& guid)
{
    if (guid != m_strFailedLoadGUID)
        m_strFailedLoadGUID.clear();
    if (guid == m_strServerGUID)
        return true;
    m_strServerGUID.clear();
    ServerRecord::ClearServerBlock(*ParameterStore());
    tessel::AbstractNorvDeviceStruct server;
    if (!GetStorageServer(guid, server))
        return false;
    if (LoadServer(guid, server))
    {
        m_strUnreadGUID.clear();
        return true;
    }
    m_strUnreadGUID = guid;
    m_strReadError = m_strErrorInfo;
    m_strFailedLoadGUID = guid;
    return false;
}

bool CServerRecordCfg::GetChannelRecordParameter(const CameraParameterStruct& camera)
{
    m_bAdvanceChanged = false;
    SetAdvanceValues(RecordAdvanceParam());
    m_iLoadedHDNo = -1;
    CRecordScheduleParameter* store = ParameterStore();
    Zero(store->m_serverRecordV40);
    Zero(store->m_chanGroupRecordStatus);
    Zero(store->m_storageServerSwitchCfg);
    // A camera without a channel on the server must not offer the stream choices of the camera read before.
    store->m_serverChannelInputAbility = Cravel::ChannelInputAbility();
    m_iServerChannel = -1;
    m_iStatusGroup = -1;

    // A server that could not be loaded is no server without the camera.
    if (m_strServerGUID.empty() && !m_strFailedLoadGUID.empty())
    {
        m_strErrorInfo = m_strReadError;
        return false;
    }
    tessel::AbstractNorvDeviceStruct server;
    if (!GetStorageServer(m_strServerGUID, server))
        return true;
    int channel = -1;
    if (MatchServerChannelNo(camera, channel))
    {
        const bool cvr = server.iDeviceType == ServerRecord::kCVRType;
        bool read = store->GetServerChannelRecordParameter(server.iUserID, channel, cvr);
        if (read && server.iDeviceType == ServerRecord::kSwitchServerType)
            read = store->GetServerChannelSwitchParameter(server.iUserID, channel);
        if (!read)
        {
            m_strErrorInfo = DeviceErrorText();
            m_strUnreadGUID = m_strServerGUID;
            m_strReadError = m_strErrorInfo;
            return false;
        }
        m_iServerChannel = channel;
        if (cvr && server.iUserID != -1)
            m_iStatusGroup = ServerRecord::StatusGroupOf(channel);
    }
    SetAdvanceValues(RecordPlan::ReadAdvance(store->m_serverRecordV40));
    if (server.iUserID == -1)
    {
        m_strErrorInfo = LoginFailed();
        return false;
    }
    m_strUnreadGUID.clear();
    return true;
}

RecordAdvanceParam CServerRecordCfg::AdvanceValues() const
{
    RecordAdvanceParam values;
    values.iPreRecordTime = m_iPreRecordTime;
    values.iPostRecordTime = m_iPostRecordTime;
    values.iDuration = m_iRecordExpired;
    values.bRedundant = m_bRedundancy;
    values.bAudioRecord = m_bRecordAudio;
    values.iStreamType = m_iStreamType;
    return values;
}

void CServerRecordCfg::SetAdvanceValues(const RecordAdvanceParam& values)
{
    m_iPreRecordTime = values.iPreRecordTime;
    m_iPostRecordTime = values.iPostRecordTime;
    m_iRecordExpired = values.iDuration;
    m_bRedundancy = values.bRedundant;
    m_bRecordAudio = values.bAudioRecord;
    m_iStreamType = values.iStreamType;
}

bool CServerRecordCfg::IsEnableRecord()
{
    m_bEnableRecord = RecordPlan::IsEnabled(ParameterStore()->m_serverRecordV40);
    return m_bEnableRecord;
}

void CServerRecordCfg::SetEnableRecord(bool enable)
{
    RecordPlan::SetEnabled(ParameterStore()->m_serverRecordV40, enable);
}

void CServerRecordCfg::GetScheduleTemplateData(OxelGUIToolkit::WeekSchedule& week)
{
    RecordPlan::ReadWeek(ParameterStore()->m_serverRecordV40, m_mapSchedule);
    week = m_mapSchedule;
}

void CServerRecordCfg::SetScheduleTemplateData(const OxelGUIToolkit::WeekSchedule& week)
{
    RecordPlan::WriteWeek(ParameterStore()->m_serverRecordV40, week);
}

bool CServerRecordCfg::IsEnablePicture()
{
    m_bEnablePicture = ParameterStore()->m_storageServerSwitchCfg.byPicEnable[0] != 0;
    return m_bEnablePicture;
}

void CServerRecordCfg::SetEnablePicture(bool enable)
{
    tagDAXO_STORAGE_SERVER_SWITCH_CFG& flags = ParameterStore()->m_storageServerSwitchCfg;
    std::memset(flags.byPicEnable, enable ? 1 : 0, sizeof(flags.byPicEnable));
}

bool CServerRecordCfg::IsEnableAddInfo()
{
    m_bEnableAddInfo = ParameterStore()->m_storageServerSwitchCfg.byAddInfoEnable[0] != 0;
    return m_bEnableAddInfo;
}

void CServerRecordCfg::SetEnableAddInfo(bool enable)
{
    tagDAXO_STORAGE_SERVER_SWITCH_CFG& flags = ParameterStore()->m_storageServerSwitchCfg;
    std::memset(flags.byAddInfoEnable, enable ? 1 : 0, sizeof(flags.byAddInfoEnable));
}

bool CServerRecordCfg::IsChanged(const std::string& guid, const std::string& oldGuid, bool enabled,
                                 const OxelGUIToolkit::WeekSchedule& week, int hardDisk, bool picture,
                                 bool addInfo) const
{
    if (guid != oldGuid)
        return true;
    if (m_strServerGUID.empty())
        return false;
    if (enabled != m_bEnableRecord || picture != m_bEnablePicture || addInfo != m_bEnableAddInfo ||
        week != m_mapSchedule || hardDisk != m_iLoadedHDNo)
        return true;
    return m_bAdvanceChanged;
}

bool CServerRecordCfg::WriteGroupOf(int loginID, int channel)
{
    if (ParameterStore()->SetStorageServerParameter(loginID, ServerRecord::TableGroupOf(*ParameterStore(), channel)))
        return true;
    m_strErrorInfo = DeviceErrorText();
    return false;
}

bool CServerRecordCfg::ReadStatusGroup(int loginID, int channel)
{
    const int group = ServerRecord::StatusGroupOf(channel);
    if (group == m_iStatusGroup)
        return true;
    CRecordScheduleParameter* store = ParameterStore();
    if (store->m_pDeviceCfgBusiness->GetRecordChannelInfo(loginID, group, &store->m_chanGroupRecordStatus) != 0)
        return false;
    m_iStatusGroup = group;
    return true;
}

void CServerRecordCfg::MarkRelatedHD(int channel)
{
    if (channel < 1)
        return;
    tagDAXO_CHAN_RECORD_STATUS& entry =
        ParameterStore()->m_chanGroupRecordStatus.struChanStatus[(channel - 1) % ServerRecord::kChannelsPerGroup];
    entry.byValid = 1;
    entry.dwRelatedHD = static_cast<unsigned int>(m_iRelatedHDNo);
    if (entry.wChannelNO == 0)
        entry.wChannelNO = static_cast<unsigned short>(channel);
}

void CServerRecordCfg::SaveCVRRelatedHDNo(int channel)
{
    MarkRelatedHD(channel);
}

bool CServerRecordCfg::SaveParameter(const std::string& guid, const CameraParameterStruct& camera)
{
    m_strErrorInfo.clear();
    // The records of a camera whose read failed are zeros: they must not reach that server.
    if (!guid.empty() && guid == m_strUnreadGUID)
    {
        m_strErrorInfo = m_strReadError;
        return false;
    }
    CRecordScheduleParameter* store = ParameterStore();
    if (guid != m_strServerGUID && !m_strServerGUID.empty())
    {
        tessel::AbstractNorvDeviceStruct previous;
        if (!GetStorageServer(m_strServerGUID, previous))
            return false;
        if (RemoveStorageServerChannel(m_iServerChannel) && !WriteGroupOf(previous.iUserID, m_iServerChannel))
            return false;
    }
    if (guid.empty())
    {
        m_strServerGUID.clear();
        m_iServerChannel = -1;
        return true;
    }
    tessel::AbstractNorvDeviceStruct server;
    if (!GetStorageServer(guid, server))
        return false;
    if (guid != m_strServerGUID)
    {
        m_iStatusGroup = -1;
        if (!LoadServer(guid, server))
            return false;
    }

    m_iServerChannel = -1;
    int channel = -1;
    if (!MatchServerChannelNo(camera, channel))
    {
        if (CheckStorageServerMaxChannels(server.iDeviceType))
        {
            m_strErrorInfo = ServerRecord::ErrorText(ServerRecord::kErrorNoFreeChannel);
            return false;
        }
        bool changed = false;
        if (!AddChannel(camera, channel, changed))
        {
            m_strErrorInfo = ServerRecord::ErrorText(ServerRecord::kErrorNoFreeChannel);
            return false;
        }
        if (changed && !WriteGroupOf(server.iUserID, channel))
            return false;
    }
    else
    {
        m_iServerChannel = channel;
        if (IsCameraInfoChanged(camera) && SetChannelToStorageServer(camera, channel) &&
            !WriteGroupOf(server.iUserID, channel))
            return false;
    }
    m_iServerChannel = channel;

    if (m_bAdvanceChanged)
        RecordPlan::WriteAdvance(store->m_serverRecordV40, AdvanceValues());
    const bool cvr = server.iDeviceType == ServerRecord::kCVRType;
    if (cvr)
    {
        if (!ReadStatusGroup(server.iUserID, channel))
        {
            m_strErrorInfo = DeviceErrorText();
            return false;
        }
        MarkRelatedHD(channel);
    }
    if (!store->SetServerChannelRecordParemeter(server.iUserID, channel, cvr))
    {
        m_strErrorInfo = DeviceErrorText();
        return false;
    }
    if (server.iDeviceType == ServerRecord::kSwitchServerType &&
        !store->SetServerChannelSwitchParameter(server.iUserID, channel))
    {
        m_strErrorInfo = DeviceErrorText();
        return false;
    }
    m_strServerGUID = guid;
    UpdateUIData();
    return true;
}

void CServerRecordCfg::UpdateUIData()
{
    m_bAdvanceChanged = false;
    IsEnableRecord();
    IsEnablePicture();
    IsEnableAddInfo();
    OxelGUIToolkit::WeekSchedule week;
    GetScheduleTemplateData(week);
    GetCVRRelatedHDNo();
}

int CServerRecordCfg::GetCVRRelatedHDNo()
{
    m_iLoadedHDNo = -1;
    if (ParameterStore()->m_bCVR && m_iServerChannel >= 1)
    {
        m_iLoadedHDNo = static_cast<int>(
            ParameterStore()
                ->m_chanGroupRecordStatus.struChanStatus[(m_iServerChannel - 1) % ServerRecord::kChannelsPerGroup]
                .dwRelatedHD);
    }
    return m_iLoadedHDNo;
}

QList<int> CServerRecordCfg::GetCVRHDNoList(const std::string& guid) const
{
    tessel::AbstractNorvDeviceStruct server;
    if (!GetStorageServer(guid, server) || server.iDeviceType != ServerRecord::kCVRType || server.iUserID == -1)
        return {};
    CRecordScheduleParameter* store = ParameterStore();
    if (!store->GetCVRRelatedHD(server.iUserID))
    {
        OxelGUIToolkit::CUiSingleton<Vistrel::CInformationMgr>::Instance()->ShowLastErrorInfo(
            DeviceErrorText(), QString(), QString(), m_pParent);
        return {};
    }
    const int count = std::clamp(static_cast<int>(store->m_hdCfg.dwHDCount), 0, kMaxDisks);
    QList<int> disks;
    for (int i = 0; i < count; ++i)
        disks.append(static_cast<int>(store->m_hdCfg.struHDInfo[i].dwHDNo));
    return disks;
}

void CServerRecordCfg::AdvanceParamCfg(QWidget* parent)
{
    CRecordScheduleParameter* store = ParameterStore();
    CAdvancedRecordCfg dialog(parent, true);
    const RecordAdvanceParam current = AdvanceValues();
    RecordPlan::ToDialog(dialog, current);
    ParamShowOption option;
    option.bDeviceType2301 = false;
    option.bShowRedundant =
        store->m_basicCapability.bRecordExist ? store->m_basicCapability.bSupportRedundantRecord : true;
    option.bEnableStreamType = false;
    if (store->m_bCVR)
    {
        dialog.SetChannelInputAbilityCVR(store->m_serverChannelInputAbility);
        if (store->m_serverChannelInputAbility.bValid)
            option.bEnableStreamType = store->m_serverChannelInputAbility.bStreamTypeChoosable;
    }
    dialog.ShowAdvancedInfo(option);
    if (dialog.exec() != 1)
        return;
    const RecordAdvanceParam chosen = RecordPlan::FromDialog(dialog);
    // An earlier accepted change stays pending until it is saved or discarded.
    m_bAdvanceChanged = m_bAdvanceChanged || !RecordPlan::operator==(chosen, current);
    SetAdvanceValues(chosen);
}

bool CServerRecordCfg::GetQuotaCfg(int loginID, tagDAXO_DISK_QUOTA_CFG* quota)
{
    if (loginID == -1 || quota == nullptr)
        return false;
    return ParameterStore()->GetServerQuota(loginID, quota);
}
} // namespace Tessel
