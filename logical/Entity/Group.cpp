#include "logical/Entity/Group.h"

#include "logical/Entity/Camera.h"
#include "logical/Entity/DatabaseSession/GroupSession.h"
#include "logical/Entity/GroupManager.h"
#include "logical/Entity/QueltCamera.h"

#include <Tamber/Error.h>
#include <Tamber/MessageLoop.h>
#include <Tamber/Singleton.h>

namespace tessel
{
namespace
{
constexpr int kErrorDeleted = 2;
constexpr int kErrorNameExists = 210;
} // namespace

CGroup::CGroup(unsigned int id, const std::string& name, bool isThirdParty, std::uint64_t sequence, bool load)
    : CEntity(id), m_strName(name), m_bIsThirdParty(isThirdParty), m_uiSequence(sequence), m_cameras(this)
{
    if (load)
    {
        m_cameras.LoadFromDB();
        // The other kinds load here, in the order of their containers.
    }
}

CGroup::~CGroup()
{
    // No notification may run on a group that is going.
    m_factory.RevokeAll();
}

bool CGroup::CheckValid() const
{
    if (IsValid())
    {
        return true;
    }
    Tamber::Error::SetLastError(0, kErrorDeleted);
    return false;
}

std::string CGroup::GetName() const
{
    std::lock_guard<std::mutex> lock(m_nameMutex);
    return m_strName;
}

GroupStruct CGroup::ToStruct() const
{
    GroupStruct record;
    record.uiGroupID = GetID();
    record.strGroupName = GetName();
    record.bIsThirdParty = m_bIsThirdParty;
    return record;
}

bool CGroup::SetName(const std::string& name)
{
    if (!CheckValid())
    {
        return false;
    }
    if (Tamber::CSingleton<CGroupManager>::Instance()->IsNameExisted(name, GetID()))
    {
        Tamber::Error::SetLastError(0, kErrorNameExists);
        return false;
    }
    {
        std::lock_guard<std::mutex> lock(m_nameMutex);
        if (name == m_strName)
        {
            return true;
        }
        m_strName = name;
    }
    GroupSession::UpdateName(name, GetID());
    IGroupObserver::Param param;
    param.uiGroupID = GetID();
    param.iType = IGroupObserver::GROUP_RENAMED;
    param.strText = name;
    AddToNotifyQueue(param);
    return true;
}

std::uint64_t CGroup::GetSequence() const
{
    return IsValid() ? m_uiSequence : static_cast<std::uint64_t>(-1);
}

bool CGroup::SetSequence(std::uint64_t sequence)
{
    if (!CheckValid())
    {
        return false;
    }
    m_uiSequence = sequence;
    return true;
}

void CGroup::SaveSequence()
{
    GroupSession::UpdateSequence(m_uiSequence, GetID());
}

bool CGroup::SaveElementsOrders()
{
    if (!CheckValid())
    {
        return false;
    }
    m_cameras.SaveOrders();
    // The other kinds save their orders here, in the order of their containers.
    return true;
}

void CGroup::DetachAllElementsNTS()
{
    m_cameras.DetachAllChannels();
    // The other kinds detach here, in the order of their containers.
}

bool CGroup::RegisterObserver(IGroupObserver* observer)
{
    return m_observers.RegisterObserver(observer);
}

bool CGroup::AsyncUnregisterObserver(IGroupObserver* observer)
{
    return m_observers.AsyncUnregisterObserver(observer);
}

bool CGroup::SyncUnregisterObserver(IGroupObserver* observer)
{
    return m_observers.SyncUnregisterObserver(observer);
}

void CGroup::AddToNotifyQueue(const IGroupObserver::Param& param)
{
    Tamber::CSingleton<Tamber::CMessageLoopForNotify>::Instance()->PostTask(
        m_factory.NewRunnableMethod(&CGroup::NotifyObserversEIT, param));
}

void CGroup::NotifyObserversEIT(const IGroupObserver::Param& param)
{
    m_observers.NotifyObservers(&IGroupObserver::UpdateGroupState, param);
}

CGroup::CameraRef CGroup::CreateCamera(IAbstractChannel* channel, std::uint64_t position)
{
    return CheckValid() ? m_cameras.CreateCamera(channel, position) : nullptr;
}

Tamber::CScopedRefptr<CQueltCamera> CGroup::CreateCamera(IAbstractQueltChannel* channel, std::uint64_t position)
{
    return CheckValid() ? m_cameras.CreateCamera(channel, position) : nullptr;
}

bool CGroup::CreateCameras(std::vector<unsigned int>& ids, const std::vector<IAbstractChannel*>& channels)
{
    return CheckValid() && m_cameras.CreateCameras(ids, channels);
}

bool CGroup::CreateCamerasByChanOrder(std::vector<IAbstractChannel*>& unused,
                                      const std::vector<IAbstractChannel*>& channels)
{
    return CheckValid() && m_cameras.CreateCamerasByChanOrder(unused, channels);
}

bool CGroup::DeleteCamera(unsigned int cameraID)
{
    return CheckValid() && m_cameras.DeleteCamera(cameraID);
}

bool CGroup::DeleteCameraByChannelGUID(const std::string& channelGuid, const std::string& pluginID)
{
    return CheckValid() && m_cameras.DeleteCameraByChannelGUID(channelGuid, pluginID);
}

bool CGroup::DeleteAllCameras(bool inOneTransaction)
{
    if (!CheckValid())
    {
        return false;
    }
    if (inOneTransaction)
    {
        GroupSession::Begin();
    }
    const bool result = m_cameras.DeleteAllCameras();
    if (inOneTransaction)
    {
        GroupSession::Commit();
    }
    return result;
}

bool CGroup::AttachCamera(const CameraRef& camera, std::uint64_t position)
{
    return CheckValid() && m_cameras.AttachCamera(camera, position);
}

CGroup::CameraRef CGroup::DetachCamera(unsigned int cameraID)
{
    return CheckValid() ? m_cameras.DetachCamera(cameraID) : nullptr;
}

bool CGroup::ChangeCameraOrder(unsigned int cameraID, std::uint64_t position)
{
    return CheckValid() && m_cameras.ChangeCameraOrder(cameraID, position);
}

bool CGroup::GetAllCameras(std::vector<CameraRef>& cameras)
{
    return CheckValid() && m_cameras.GetAllCameras(cameras);
}

CGroup::CameraRef CGroup::FindCameraByID(unsigned int cameraID) const
{
    return m_cameras.FindCameraByID(cameraID);
}

CGroup::CameraRef CGroup::FindCameraByIChannelGUID(const std::string& channelGuid, const std::string& pluginID) const
{
    return m_cameras.FindCameraByIChannelGUID(channelGuid, pluginID);
}

CGroup::CameraRef CGroup::FindCameraByIChannelID(int channelID, const std::string& pluginID) const
{
    return m_cameras.FindCameraByIChannelID(channelID, pluginID);
}

std::uint64_t CGroup::GetCurrentCameraCount() const
{
    return m_cameras.GetCurrentCameraCount();
}

void CGroup::RemoveSMSID(unsigned int smsID)
{
    if (IsValid())
    {
        m_cameras.RemoveSMSID(smsID);
    }
}

void CGroup::RemoveStorageServerID(const std::string& storageServerGuid)
{
    if (IsValid())
    {
        m_cameras.RemoveStorageServerID(storageServerGuid);
    }
}
} // namespace tessel
