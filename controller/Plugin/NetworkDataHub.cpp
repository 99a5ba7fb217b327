#include "controller/Plugin/NetworkDataHub.h"

#include "logical/Common/EntityDBConn.h"
#include "logical/Entity/Camera.h"
#include "logical/Entity/Group.h"
#include "logical/Entity/GroupManager.h"
#include "logical/Entity/SMSManager.h"
#include "logical/Entity/StreamMediaServer.h"
#include "logical/InterfaceSet.h"
#include "logical/System/SystemManager.h"
#include "logical/System/User.h"
#include "logical/System/UserConfig.h"

#include <Tamber/Error.h>
#include <Tamber/Singleton.h>

namespace tessel
{
namespace
{
const int kNoSuchSMS = 104;
const int kNoChannel = 115;
const int kCameraNotInGroup = 207;
const int kGroupNameExists = 210;
const int kNoSuchGroup = 211;
const int kNoSuchUser = 525;
const int kUserNameUsed = 528;
// The users' own code for a table that could not be written; the permission writes leave no error of their own.
const int kNotStored = 1;

CGroupManager* GroupManager()
{
    return Tamber::CSingleton<CGroupManager>::Instance();
}

template <class Record> void StoreLastError(const Record& request)
{
    const Tamber::Error::_ErrorCode error = Tamber::Error::GetLastError();
    request->SetErrorCode(error.module, error.code);
}

template <class Record> void StoreOwnError(const Record& request, int code)
{
    request->SetErrorCode(0, code);
}

void RegisterMetaTypes()
{
    qRegisterMetaType<std::string>("std::string");
    qRegisterMetaType<AbstractNorvDeviceStruct>("tessel::AbstractNorvDeviceStruct");
    qRegisterMetaType<Tamber::CScopedRefptr<CDeleteCameraInterrupted>>(
        "Tamber::CScopedRefptr<tessel::CDeleteCameraInterrupted>");
    qRegisterMetaType<Tamber::CScopedRefptr<CDeleteCameraListInterrupted>>(
        "Tamber::CScopedRefptr<tessel::CDeleteCameraListInterrupted>");
    qRegisterMetaType<Tamber::CScopedRefptr<CCreateCameraInterrupted>>(
        "Tamber::CScopedRefptr<tessel::CCreateCameraInterrupted>");
    qRegisterMetaType<Tamber::CScopedRefptr<CModifyCameraInterrupted>>(
        "Tamber::CScopedRefptr<tessel::CModifyCameraInterrupted>");
    qRegisterMetaType<Tamber::CScopedRefptr<CModifyCameraIndexInterrupted>>(
        "Tamber::CScopedRefptr<tessel::CModifyCameraIndexInterrupted>");
    qRegisterMetaType<Tamber::CScopedRefptr<CDeleteGroupInterrupted>>(
        "Tamber::CScopedRefptr<tessel::CDeleteGroupInterrupted>");
    qRegisterMetaType<Tamber::CScopedRefptr<CCreateGroupInterrupted>>(
        "Tamber::CScopedRefptr<tessel::CCreateGroupInterrupted>");
    qRegisterMetaType<Tamber::CScopedRefptr<CModifyGroupInterrupted>>(
        "Tamber::CScopedRefptr<tessel::CModifyGroupInterrupted>");
    qRegisterMetaType<Tamber::CScopedRefptr<CModifyGroupIndexInterrupted>>(
        "Tamber::CScopedRefptr<tessel::CModifyGroupIndexInterrupted>");
    qRegisterMetaType<Tamber::CScopedRefptr<CCreateSMSInterrupted>>(
        "Tamber::CScopedRefptr<tessel::CCreateSMSInterrupted>");
    qRegisterMetaType<Tamber::CScopedRefptr<CModifySMSInterrupted>>(
        "Tamber::CScopedRefptr<tessel::CModifySMSInterrupted>");
    qRegisterMetaType<Tamber::CScopedRefptr<CDeleteSMSInterrupted>>(
        "Tamber::CScopedRefptr<tessel::CDeleteSMSInterrupted>");
    qRegisterMetaType<Tamber::CScopedRefptr<CCreateUserInterrupted>>(
        "Tamber::CScopedRefptr<tessel::CCreateUserInterrupted>");
    qRegisterMetaType<Tamber::CScopedRefptr<CDeleteUserInterrupted>>(
        "Tamber::CScopedRefptr<tessel::CDeleteUserInterrupted>");
    qRegisterMetaType<Tamber::CScopedRefptr<CModifyUserInterrupted>>(
        "Tamber::CScopedRefptr<tessel::CModifyUserInterrupted>");
}
} // namespace

CNetworkDataHub::CNetworkDataHub(QObject* parent) : QObject(parent)
{
    RegisterMetaTypes();
    using Hub = CNetworkDataHub;
    using Ids = void (Hub::*)(unsigned int, unsigned int);
    connect(this, static_cast<Ids>(&Hub::SignalDeleteCamera), this, static_cast<Ids>(&Hub::OnDeleteCamera),
            Qt::AutoConnection);
    connect(this, &Hub::SignalDeleteAlarmInput, this, &Hub::OnDeleteAlarmInput, Qt::AutoConnection);
    connect(this, &Hub::SignalDeleteRegion, this, &Hub::OnDeleteRegion, Qt::AutoConnection);
    using DeleteRecord = void (Hub::*)(const Tamber::CScopedRefptr<CDeleteCameraInterrupted>&);
    connect(this, static_cast<DeleteRecord>(&Hub::SignalDeleteCamera), this,
            static_cast<DeleteRecord>(&Hub::OnDeleteCamera), Qt::AutoConnection);
    connect(this, &Hub::SignalDeleteCameraList, this, &Hub::OnDeleteCameraList, Qt::AutoConnection);
    connect(this, &Hub::SignalCreateCamera, this, &Hub::OnCreateCamera, Qt::AutoConnection);
    connect(this, &Hub::SignalModifyCamera, this, &Hub::OnModifyCamera, Qt::AutoConnection);
    connect(this, &Hub::SignalModifyCameraIndex, this, &Hub::OnModifyCameraIndex, Qt::AutoConnection);
    connect(this, &Hub::SignalDeleteGroup, this, &Hub::OnDeleteGroup, Qt::AutoConnection);
    connect(this, &Hub::SignalCreateGroup, this, &Hub::OnCreateGroup, Qt::AutoConnection);
    connect(this, &Hub::SignalModifyGroup, this, &Hub::OnModifyGroup, Qt::AutoConnection);
    connect(this, &Hub::SignalModifyGroupIndex, this, &Hub::OnModifyGroupIndex, Qt::AutoConnection);
    connect(this, &Hub::SignalCreateSMS, this, &Hub::OnCreateSMS, Qt::AutoConnection);
    connect(this, &Hub::SignalModifySMS, this, &Hub::OnModifySMS, Qt::AutoConnection);
    connect(this, &Hub::SignalDeleteSMS, this, &Hub::OnDeleteSMS, Qt::AutoConnection);
    connect(this, &Hub::SignalCreateUser, this, &Hub::OnCreateUser, Qt::AutoConnection);
    connect(this, &Hub::SignalDeleteUser, this, &Hub::OnDeleteUser, Qt::AutoConnection);
    connect(this, &Hub::SignalModifyUser, this, &Hub::OnModifyUser, Qt::AutoConnection);
    connect(this, &Hub::SignalLogoutDevice, this, &Hub::OnLogoutDevice, Qt::AutoConnection);
    connect(this, &Hub::SignalRefreshDeviceOnlineState, this, &Hub::OnRefreshDeviceOnlineState, Qt::AutoConnection);
}

void CNetworkDataHub::DeleteCamera(unsigned int groupId, unsigned int cameraId)
{
    Q_EMIT SignalDeleteCamera(groupId, cameraId);
}

void CNetworkDataHub::DeleteAlarmInput(unsigned int groupId, unsigned int alarmInputId)
{
    Q_EMIT SignalDeleteAlarmInput(groupId, alarmInputId);
}

void CNetworkDataHub::DeleteRegion(unsigned int groupId, unsigned int regionId)
{
    Q_EMIT SignalDeleteRegion(groupId, regionId);
}

void CNetworkDataHub::DeleteCamera(const Tamber::CScopedRefptr<CDeleteCameraInterrupted>& request)
{
    Q_EMIT SignalDeleteCamera(request);
}

void CNetworkDataHub::DeleteCameraList(const Tamber::CScopedRefptr<CDeleteCameraListInterrupted>& request)
{
    Q_EMIT SignalDeleteCameraList(request);
}

void CNetworkDataHub::CreateCamera(const Tamber::CScopedRefptr<CCreateCameraInterrupted>& request)
{
    Q_EMIT SignalCreateCamera(request);
}

void CNetworkDataHub::ModifyCamera(const Tamber::CScopedRefptr<CModifyCameraInterrupted>& request)
{
    Q_EMIT SignalModifyCamera(request);
}

void CNetworkDataHub::ModifyCameraIndex(const Tamber::CScopedRefptr<CModifyCameraIndexInterrupted>& request)
{
    Q_EMIT SignalModifyCameraIndex(request);
}

void CNetworkDataHub::DeleteGroup(const Tamber::CScopedRefptr<CDeleteGroupInterrupted>& request)
{
    Q_EMIT SignalDeleteGroup(request);
}

void CNetworkDataHub::CreateGroup(const Tamber::CScopedRefptr<CCreateGroupInterrupted>& request)
{
    Q_EMIT SignalCreateGroup(request);
}

void CNetworkDataHub::ModifyGroup(const Tamber::CScopedRefptr<CModifyGroupInterrupted>& request)
{
    Q_EMIT SignalModifyGroup(request);
}

void CNetworkDataHub::ModifyGroupIndex(const Tamber::CScopedRefptr<CModifyGroupIndexInterrupted>& request)
{
    Q_EMIT SignalModifyGroupIndex(request);
}

void CNetworkDataHub::CreateSMS(const Tamber::CScopedRefptr<CCreateSMSInterrupted>& request)
{
    Q_EMIT SignalCreateSMS(request);
}

void CNetworkDataHub::ModifySMS(const Tamber::CScopedRefptr<CModifySMSInterrupted>& request)
{
    Q_EMIT SignalModifySMS(request);
}

void CNetworkDataHub::DeleteSMS(const Tamber::CScopedRefptr<CDeleteSMSInterrupted>& request)
{
    Q_EMIT SignalDeleteSMS(request);
}

void CNetworkDataHub::CreateUser(const Tamber::CScopedRefptr<CCreateUserInterrupted>& request)
{
    Q_EMIT SignalCreateUser(request);
}

void CNetworkDataHub::DeleteUser(const Tamber::CScopedRefptr<CDeleteUserInterrupted>& request)
{
    Q_EMIT SignalDeleteUser(request);
}

void CNetworkDataHub::ModifyUser(const Tamber::CScopedRefptr<CModifyUserInterrupted>& request)
{
    Q_EMIT SignalModifyUser(request);
}

void CNetworkDataHub::LogoutDevice(const AbstractNorvDeviceStruct& device)
{
    Q_EMIT SignalLogoutDevice(device);
}

void CNetworkDataHub::RefreshDeviceOnlineState(const AbstractNorvDeviceStruct& device)
{
    Q_EMIT SignalRefreshDeviceOnlineState(device);
}

void CNetworkDataHub::OnDeleteCamera(unsigned int groupID, unsigned int cameraID)
{
    // The camera may have moved to another group meanwhile.
    if (!GroupManager()->DeleteCamera(groupID, cameraID))
    {
        GroupManager()->DeleteCamera(cameraID);
    }
}

void CNetworkDataHub::OnDeleteAlarmInput(unsigned int groupID, unsigned int alarmInputID)
{
    if (!GroupManager()->DeleteAlarmInput(groupID, alarmInputID))
    {
        GroupManager()->DeleteAlarmInput(alarmInputID);
    }
}

void CNetworkDataHub::OnDeleteRegion(unsigned int groupID, unsigned int regionID)
{
    if (!GroupManager()->DeleteRegion(groupID, regionID))
    {
        GroupManager()->DeleteRegion(regionID);
    }
}

void CNetworkDataHub::OnDeleteCamera(const Tamber::CScopedRefptr<CDeleteCameraInterrupted>& request)
{
    const CGroupManager::GroupRef group = GroupManager()->FindGroupByID(request->GetGroupID());
    if (group == nullptr)
    {
        // The look-up leaves no error of its own: the thread's last one would belong to another request.
        StoreOwnError(request, kNoSuchGroup);
    }
    else if (group->DeleteCamera(request->GetCameraID()))
    {
        request->SetDeleteRst(true);
    }
    else
    {
        StoreLastError(request);
    }
    request->Wakeup();
}

void CNetworkDataHub::OnDeleteCameraList(const Tamber::CScopedRefptr<CDeleteCameraListInterrupted>& request)
{
    const CGroupManager::GroupRef group = GroupManager()->FindGroupByID(request->GetGroupID());
    if (group == nullptr)
    {
        StoreOwnError(request, kNoSuchGroup);
    }
    else if (group->DeleteAllCameras(true))
    {
        request->SetDeleteRst(true);
    }
    else
    {
        StoreLastError(request);
    }
    request->Wakeup();
}

void CNetworkDataHub::OnCreateCamera(const Tamber::CScopedRefptr<CCreateCameraInterrupted>& request)
{
    const CGroupManager::GroupRef group = GroupManager()->FindGroupByID(request->GetGroupID());
    if (group == nullptr)
    {
        StoreOwnError(request, kNoSuchGroup);
        request->Wakeup();
        return;
    }
    CInterfaceSet* registry = CInterfaceSet::Instance();
    IAbstractChannel* copy = registry->CreateChannelCopyByID(request->GetChannelID(), request->GetPluginID());
    if (copy == nullptr)
    {
        StoreOwnError(request, kNoChannel);
        request->Wakeup();
        return;
    }
    const CGroupManager::CameraRef camera = group->CreateCamera(copy, request->GetIndex());
    if (camera != nullptr)
    {
        // The new camera is bound to the copy and gives it back itself when it is unbound.
        request->SetCameraID(camera->GetID());
    }
    else
    {
        StoreLastError(request);
        registry->DestroyChannelCopy(copy);
    }
    request->Wakeup();
}

void CNetworkDataHub::OnModifyCamera(const Tamber::CScopedRefptr<CModifyCameraInterrupted>& request)
{
    CGroupManager::GroupRef group;
    CGroupManager::CameraRef camera;
    if (!GroupManager()->FindGroupAndCamera(group, camera, request->GetGroupID(), request->GetCameraID()))
    {
        StoreOwnError(request, kCameraNotInGroup);
        request->Wakeup();
        return;
    }
    request->SetModifyRst(true);
    const auto fail = [&request]
    {
        StoreLastError(request);
        request->SetModifyRst(false);
    };
    CEntityDBConn* connection = Tamber::CSingleton<CEntityDBConn>::Instance();
    connection->Begin();
    // Every setter runs even after one has failed; the last failure is the one reported. The request
    // carries no playback stream type, so the camera keeps its own.
    if (!camera->SetNickName(request->GetCameraName()))
    {
        fail();
    }
    if (!camera->SetStreamType(request->GetStreamType()))
    {
        fail();
    }
    if (!camera->SetProtocolType(request->GetProtocolType()))
    {
        fail();
    }
    if (!camera->SetSMSID(request->GetSMSID()))
    {
        fail();
    }
    connection->Commit();
    request->Wakeup();
}

void CNetworkDataHub::OnModifyCameraIndex(const Tamber::CScopedRefptr<CModifyCameraIndexInterrupted>& request)
{
    const CGroupManager::GroupRef group = GroupManager()->FindGroupByID(request->GetGroupID());
    if (group == nullptr)
    {
        StoreOwnError(request, kNoSuchGroup);
    }
    else if (group->ChangeCameraOrder(request->GetCameraID(), request->GetIndex()))
    {
        request->SetModifyRst(true);
    }
    else
    {
        StoreLastError(request);
    }
    request->Wakeup();
}

void CNetworkDataHub::OnDeleteGroup(const Tamber::CScopedRefptr<CDeleteGroupInterrupted>& request)
{
    if (GroupManager()->DeleteGroup(request->GetGroupID()))
    {
        request->SetDeleteRst(true);
    }
    else
    {
        StoreLastError(request);
    }
    request->Wakeup();
}

void CNetworkDataHub::OnCreateGroup(const Tamber::CScopedRefptr<CCreateGroupInterrupted>& request)
{
    if (GroupManager()->FindGroupByName(request->GetGroupName()) != nullptr)
    {
        StoreOwnError(request, kGroupNameExists);
        request->Wakeup();
        return;
    }
    const CGroupManager::GroupRef group =
        GroupManager()->CreateGroup(request->GetGroupName(), false, request->GetIndex());
    if (group != nullptr)
    {
        request->SetGroupID(group->GetID());
    }
    else
    {
        StoreLastError(request);
    }
    request->Wakeup();
}

void CNetworkDataHub::OnModifyGroup(const Tamber::CScopedRefptr<CModifyGroupInterrupted>& request)
{
    const CGroupManager::GroupRef group = GroupManager()->FindGroupByID(request->GetGroupID());
    if (group == nullptr)
    {
        StoreOwnError(request, kNoSuchGroup);
        request->Wakeup();
        return;
    }
    request->SetModifyRst(true);
    if (!group->SetName(request->GetGroupName()))
    {
        request->SetModifyRst(false);
        StoreLastError(request);
    }
    request->Wakeup();
}

void CNetworkDataHub::OnModifyGroupIndex(const Tamber::CScopedRefptr<CModifyGroupIndexInterrupted>& request)
{
    if (GroupManager()->ChangeGroupOrder(request->GetGroupID(), request->GetIndex()))
    {
        request->SetModifyRst(true);
    }
    else
    {
        StoreLastError(request);
    }
    request->Wakeup();
}

void CNetworkDataHub::OnCreateSMS(const Tamber::CScopedRefptr<CCreateSMSInterrupted>& request)
{
    const CSMSManager::SMSRef server = Tamber::CSingleton<CSMSManager>::Instance()->CreateStreamMediaServer(
        request->GetSMSName(), request->GetSMSAddress(), request->GetSMSPort());
    if (server != nullptr)
    {
        request->SetSMSID(server->GetID());
    }
    else
    {
        StoreLastError(request);
    }
    request->Wakeup();
}

void CNetworkDataHub::OnModifySMS(const Tamber::CScopedRefptr<CModifySMSInterrupted>& request)
{
    const CSMSManager::SMSRef server =
        Tamber::CSingleton<CSMSManager>::Instance()->FindStreamMediaServerByID(request->GetSMSID());
    if (server == nullptr)
    {
        StoreOwnError(request, kNoSuchSMS);
    }
    else if (server->ModifyBasicInfo(request->GetSMSName(), request->GetSMSAddress(), request->GetSMSPort()))
    {
        request->SetModifyRst(true);
    }
    else
    {
        StoreLastError(request);
    }
    request->Wakeup();
}

void CNetworkDataHub::OnDeleteSMS(const Tamber::CScopedRefptr<CDeleteSMSInterrupted>& request)
{
    CSMSManager* servers = Tamber::CSingleton<CSMSManager>::Instance();
    if (servers->FindStreamMediaServerByID(request->GetSMSID()) == nullptr)
    {
        // The manager refuses an unknown ID without an error of its own.
        StoreOwnError(request, kNoSuchSMS);
    }
    else if (servers->DeleteStreamMediaServer(request->GetSMSID()))
    {
        // No camera may keep pointing at the deleted server: every camera row in one transaction.
        GroupManager()->RemoveSMSID(request->GetSMSID());
        request->SetDeletedRst(true);
    }
    else
    {
        StoreLastError(request);
    }
    request->Wakeup();
}

void CNetworkDataHub::OnCreateUser(const Tamber::CScopedRefptr<CCreateUserInterrupted>& request)
{
    CUserConfig* users = Tamber::CSingleton<CSystemManager>::Instance()->GetUserConfig();
    CUser* user = users != nullptr
                      ? users->CreateUser(request->GetUserName(), request->GetUserPassword(), request->GetUserType())
                      : nullptr;
    if (user == nullptr)
    {
        StoreLastError(request);
    }
    else if (user->SetAllPermissions(request->GetPermissions()))
    {
        request->SetUserID(user->GetID());
    }
    else
    {
        // A user without the rights asked for is not left behind as if it had them: the creation is refused.
        users->DeleteUser(user->GetID());
        StoreOwnError(request, kNotStored);
    }
    request->Wakeup();
}

void CNetworkDataHub::OnDeleteUser(const Tamber::CScopedRefptr<CDeleteUserInterrupted>& request)
{
    CUserConfig* users = Tamber::CSingleton<CSystemManager>::Instance()->GetUserConfig();
    if (users != nullptr && users->DeleteUser(request->GetUserID()))
    {
        request->SetDeletedRst(true);
    }
    else
    {
        StoreLastError(request);
    }
    request->Wakeup();
}

void CNetworkDataHub::OnModifyUser(const Tamber::CScopedRefptr<CModifyUserInterrupted>& request)
{
    CUserConfig* users = Tamber::CSingleton<CSystemManager>::Instance()->GetUserConfig();
    CUser* user = users != nullptr ? users->FindUser(request->GetUserID()) : nullptr;
    if (user == nullptr)
    {
        StoreOwnError(request, kNoSuchUser);
        request->Wakeup();
        return;
    }
    const CUser* named = users->FindUserByName(request->GetUserName());
    if (named != nullptr && named->GetID() != user->GetID())
    {
        StoreOwnError(request, kUserNameUsed);
        request->Wakeup();
        return;
    }
    // A refused change is reported as refused, and the permissions stay as they were.
    if (!user->SetUserInfos(request->GetUserName(), request->GetUserPassword(), request->GetUserType(), false))
    {
        StoreLastError(request);
    }
    else if (!user->SetAllPermissions(request->GetPermissions()))
    {
        StoreOwnError(request, kNotStored);
    }
    else
    {
        request->SetModifyRst(true);
    }
    request->Wakeup();
}

void CNetworkDataHub::OnLogoutDevice(const AbstractNorvDeviceStruct& device)
{
    CInterfaceSet::Instance()->LogoutAbstractDevice(device.strDeviceGUID, device.eDeviceCategory, device.strPluginID);
}

void CNetworkDataHub::OnRefreshDeviceOnlineState(const AbstractNorvDeviceStruct& device)
{
    CInterfaceSet::Instance()->RefreshDeviceOnlineState(device.strDeviceGUID);
}
} // namespace tessel
