#include "logical/Entity/GroupManager.h"

#include "logical/Common/ConvertUtil.h"
#include "logical/CustomConfig.h"
#include "logical/Entity/Camera.h"
#include "logical/Entity/DatabaseSession/GroupSession.h"
#include "logical/Entity/DestroyEntityTask.h"
#include "logical/Entity/Group.h"

#include <Tamber/Error.h>
#include <Tamber/MessageLoop.h>

#include <boost/thread/locks.hpp>
#include <boost/thread/shared_mutex.hpp>

#include <algorithm>
#include <iterator>

namespace tessel
{
namespace
{
using SharedLock = boost::shared_lock<boost::shared_mutex>;
using ExclusiveLock = boost::unique_lock<boost::shared_mutex>;

constexpr std::uint64_t kNoSequence = static_cast<std::uint64_t>(-1);
constexpr int kErrorGroupLimit = 200;
constexpr int kErrorAlreadyInGroup = 204;
constexpr int kErrorNoSuchCamera = 207;
constexpr int kErrorNameExists = 210;
constexpr int kErrorNoSuchGroup = 211;
constexpr int kErrorCameraGroupFull = 212;
// The table could not give a new ID: its largest ID was unreadable, or the ID after it is in use.
constexpr int kErrorNoNewID = 1;

bool Refuse(int code)
{
    Tamber::Error::SetLastError(0, code);
    return false;
}

CCustomConfig* Config()
{
    return Tamber::CSingleton<CCustomConfig>::Instance();
}

// Gives each group from `from` to the end its position as sequence.
void Renumber(std::list<CGroupManager::GroupRef>& groups, std::list<CGroupManager::GroupRef>::iterator from)
{
    std::uint64_t sequence = static_cast<std::uint64_t>(std::distance(groups.begin(), from));
    for (auto it = from; it != groups.end(); ++it, ++sequence)
    {
        (*it)->SetSequence(sequence);
    }
}
} // namespace

CGroupManager::CGroupManager() : m_pLock(std::make_unique<boost::shared_mutex>()) {}

CGroupManager::~CGroupManager()
{
    // No notification may run while the members go: the observer list is destroyed first.
    m_factory.RevokeAll();
}

void CGroupManager::InitManager()
{
    ExclusiveLock lock(*m_pLock);
    if (m_bInit)
    {
        return;
    }
    std::vector<GroupInfo> rows;
    GroupSession::Query(rows);
    for (const GroupInfo& row : rows)
    {
        // Each group loads its nodes; what a container cannot read stays out, and the group is kept.
        GroupRef group(new CGroup(row.uiID, FixedTextToStdString(row.szName), row.iIsThirdParty != 0,
                                  static_cast<std::uint64_t>(static_cast<unsigned int>(row.iSequence)), true));
        if (m_mapGroups.emplace(row.uiID, group).second)
        {
            group->SetSequence(m_listGroups.size());
            m_listGroups.push_back(group);
        }
    }
    m_bInit = true;
}

void CGroupManager::UninitManager()
{
    ExclusiveLock lock(*m_pLock);
    if (!m_bInit)
    {
        return;
    }
    m_listGroups.clear();
    GroupSession::Begin();
    for (auto it = m_mapGroups.begin(); it != m_mapGroups.end();)
    {
        GroupRef group = std::move(it->second);
        it = m_mapGroups.erase(it);
        group->SaveElementsOrders();
        group->DetachAllElementsNTS();
        group->SaveSequence();
    }
    GroupSession::Commit();
    m_bInit = false;
}

void CGroupManager::DetachAllElements()
{
    SharedLock lock(*m_pLock);
    GroupSession::Begin();
    for (const auto& entry : m_mapGroups)
    {
        entry.second->SaveElementsOrders();
        entry.second->DetachAllElementsNTS();
    }
    GroupSession::Commit();
}

CGroupManager::GroupRef CGroupManager::CreateGroup(const std::string& name, bool isThirdParty, std::uint64_t position)
{
    // Checks and insertion are one step, so that two creations cannot both pass the checks; the lock also
    // keeps the largest ID and the new row together.
    ExclusiveLock lock(*m_pLock);
    if (FindGroupByNameNTS(name))
    {
        Refuse(kErrorNameExists);
        return nullptr;
    }
    if (m_mapGroups.size() >= Config()->GetMaxGroupCount())
    {
        Refuse(kErrorGroupLimit);
        return nullptr;
    }
    unsigned int maxId = 0;
    if (!GroupSession::QueryMaxID(maxId) || m_mapGroups.count(maxId + 1) != 0)
    {
        Refuse(kErrorNoNewID);
        return nullptr;
    }
    const unsigned int id = maxId + 1;
    GroupInfo row;
    row.uiID = id;
    StdStringToFixedText(row.szName, name);
    row.iIsThirdParty = isThirdParty ? 1 : 0;
    GroupSession::Insert(row);

    const std::uint64_t sequence = std::min<std::uint64_t>(position, m_listGroups.size());
    GroupRef group(new CGroup(id, name, isThirdParty, sequence, false));
    m_mapGroups.emplace(id, group);
    auto at = m_listGroups.insert(std::next(m_listGroups.begin(), static_cast<std::ptrdiff_t>(sequence)), group);
    Renumber(m_listGroups, std::next(at));
    Post(IGroupManagerObserver::GROUP_CREATED, id, sequence);
    return group;
}

bool CGroupManager::DeleteGroup(unsigned int groupID)
{
    GroupRef group;
    {
        ExclusiveLock lock(*m_pLock);
        GroupSession::Begin();
        auto found = m_mapGroups.find(groupID);
        if (found == m_mapGroups.end())
        {
            Refuse(kErrorNoSuchGroup);
            GroupSession::Commit();
            return false;
        }
        group = found->second;
        m_mapGroups.erase(found);
        auto inList = std::find(m_listGroups.begin(), m_listGroups.end(), group);
        if (inList != m_listGroups.end())
        {
            Renumber(m_listGroups, m_listGroups.erase(inList));
        }
    }
    // The nodes go without the manager lock.
    group->DeleteAllCameras(false);
    // The alarm inputs, alarm outputs, regions, doors and channel controllers go here, in that order.
    Tamber::CSingleton<Tamber::CMessageLoopForNotify>::Instance()->PostDelayTask(new CDestroyEntityTask(group.get()));
    GroupSession::Remove(groupID);
    Post(IGroupManagerObserver::GROUP_DELETED, groupID, kNoSequence);
    GroupSession::Commit();
    return true;
}

CGroupManager::GroupRef CGroupManager::FindGroupByID(unsigned int groupID) const
{
    SharedLock lock(*m_pLock);
    auto found = m_mapGroups.find(groupID);
    return found != m_mapGroups.end() ? found->second : nullptr;
}

CGroupManager::GroupRef CGroupManager::FindGroupByName(const std::string& name) const
{
    SharedLock lock(*m_pLock);
    return FindGroupByNameNTS(name);
}

CGroupManager::GroupRef CGroupManager::FindGroupByNameNTS(const std::string& name) const
{
    for (const auto& entry : m_mapGroups)
    {
        if (entry.second->GetName() == name)
        {
            return entry.second;
        }
    }
    return nullptr;
}

CGroupManager::GroupRef CGroupManager::FindGroupByNameAndIsThirdParty(const std::string& name, bool isThirdParty) const
{
    SharedLock lock(*m_pLock);
    for (const auto& entry : m_mapGroups)
    {
        if (entry.second->GetName() == name && entry.second->IsThirdParty() == isThirdParty)
        {
            return entry.second;
        }
    }
    return nullptr;
}

bool CGroupManager::IsNameExisted(const std::string& name, unsigned int groupID) const
{
    SharedLock lock(*m_pLock);
    for (const auto& entry : m_mapGroups)
    {
        if (entry.first != groupID && entry.second->GetName() == name)
        {
            return true;
        }
    }
    return false;
}

bool CGroupManager::ChangeGroupOrder(unsigned int groupID, std::uint64_t sequence)
{
    ExclusiveLock lock(*m_pLock);
    auto found = std::find_if(m_listGroups.begin(), m_listGroups.end(),
                              [groupID](const GroupRef& group) { return group->GetID() == groupID; });
    if (found == m_listGroups.end())
    {
        return Refuse(kErrorNoSuchGroup);
    }
    GroupRef group = *found;
    if (group->GetSequence() == sequence)
    {
        return true;
    }
    m_listGroups.erase(found);
    const std::uint64_t at = std::min<std::uint64_t>(sequence, m_listGroups.size());
    m_listGroups.insert(std::next(m_listGroups.begin(), static_cast<std::ptrdiff_t>(at)), group);
    Renumber(m_listGroups, m_listGroups.begin());
    Post(IGroupManagerObserver::GROUP_ORDER_CHANGED, groupID, group->GetSequence());
    return true;
}

bool CGroupManager::GetAllGroups(std::vector<GroupRef>& groups) const
{
    SharedLock lock(*m_pLock);
    groups.resize(m_listGroups.size());
    std::copy(m_listGroups.begin(), m_listGroups.end(), groups.begin());
    return true;
}

std::uint64_t CGroupManager::GetCurrentGroupCount() const
{
    SharedLock lock(*m_pLock);
    return m_mapGroups.size();
}

std::string CGroupManager::CreatGroupBySize(int size, const std::string& name) const
{
    return size == 0 ? name : name + "_" + std::to_string(size);
}

bool CGroupManager::RegisterObserver(IGroupManagerObserver* observer)
{
    return m_observers.RegisterObserver(observer);
}

bool CGroupManager::AsyncUnregisterObserver(IGroupManagerObserver* observer)
{
    return m_observers.AsyncUnregisterObserver(observer);
}

bool CGroupManager::SyncUnregisterObserver(IGroupManagerObserver* observer)
{
    return m_observers.SyncUnregisterObserver(observer);
}

void CGroupManager::AddToNotifyQueue(const IGroupManagerObserver::Param& param)
{
    Tamber::CSingleton<Tamber::CMessageLoopForNotify>::Instance()->PostTask(
        m_factory.NewRunnableMethod(&CGroupManager::NotifyObserversEIT, param));
}

void CGroupManager::NotifyObserversEIT(const IGroupManagerObserver::Param& param)
{
    const IGroupManagerObserver::Param round = param;
    m_observers.NotifyObservers(&IGroupManagerObserver::UpdateGroupManagerState, round);
}

void CGroupManager::Post(int kind, unsigned int groupID, std::uint64_t sequence)
{
    IGroupManagerObserver::Param param;
    param.iType = kind;
    param.uiGroupID = groupID;
    param.ullSequence = sequence;
    AddToNotifyQueue(param);
}

CGroupManager::CameraRef CGroupManager::CreateCamera(IAbstractChannel* channel, unsigned int groupID,
                                                     std::uint64_t position)
{
    // The group's capacity check asks this manager again: no manager lock may be held here.
    GroupRef group = FindGroupByID(groupID);
    return group ? group->CreateCamera(channel, position) : nullptr;
}

bool CGroupManager::DeleteCamera(unsigned int cameraID)
{
    GroupRef group;
    CameraRef camera;
    if (!FindGroupAndCameraByID(group, camera, cameraID))
    {
        return Refuse(kErrorNoSuchCamera);
    }
    return group->DeleteCamera(cameraID);
}

bool CGroupManager::DeleteCamera(unsigned int groupID, unsigned int cameraID)
{
    GroupRef group = FindGroupByID(groupID);
    if (!group)
    {
        return Refuse(kErrorNoSuchGroup);
    }
    return group->DeleteCamera(cameraID);
}

bool CGroupManager::FindGroupAndCameraByIDNTS(GroupRef& group, CameraRef& camera, unsigned int cameraID) const
{
    for (const auto& entry : m_mapGroups)
    {
        CameraRef found = entry.second->FindCameraByID(cameraID);
        if (found)
        {
            group = entry.second;
            camera = found;
            return true;
        }
    }
    return false;
}

bool CGroupManager::FindGroupAndCameraByID(GroupRef& group, CameraRef& camera, unsigned int cameraID) const
{
    SharedLock lock(*m_pLock);
    return FindGroupAndCameraByIDNTS(group, camera, cameraID);
}

CGroupManager::CameraRef CGroupManager::FindCameraByID(unsigned int cameraID) const
{
    GroupRef group;
    CameraRef camera;
    FindGroupAndCameraByID(group, camera, cameraID);
    return camera;
}

bool CGroupManager::FindGroupAndCamera(GroupRef& group, CameraRef& camera, unsigned int groupID,
                                       unsigned int cameraID) const
{
    SharedLock lock(*m_pLock);
    auto found = m_mapGroups.find(groupID);
    if (found == m_mapGroups.end())
    {
        return false;
    }
    group = found->second;
    camera = found->second->FindCameraByID(cameraID);
    return static_cast<bool>(camera);
}

bool CGroupManager::FindGroupAndCameraByIChannelGUID(GroupRef& group, CameraRef& camera, const std::string& channelGuid,
                                                     const std::string& pluginID) const
{
    SharedLock lock(*m_pLock);
    for (const auto& entry : m_mapGroups)
    {
        CameraRef found = entry.second->FindCameraByIChannelGUID(channelGuid, pluginID);
        if (found)
        {
            group = entry.second;
            camera = found;
            return true;
        }
    }
    return false;
}

bool CGroupManager::FindGroupAndCameraByIChannelID(GroupRef& group, CameraRef& camera, int channelID,
                                                   const std::string& pluginID) const
{
    SharedLock lock(*m_pLock);
    for (const auto& entry : m_mapGroups)
    {
        CameraRef found = entry.second->FindCameraByIChannelID(channelID, pluginID);
        if (found)
        {
            group = entry.second;
            camera = found;
            return true;
        }
    }
    return false;
}

bool CGroupManager::FindCamerasByGroupID(std::vector<CameraRef>& cameras, unsigned int groupID) const
{
    GroupRef group = FindGroupByID(groupID);
    return group && group->GetAllCameras(cameras);
}

bool CGroupManager::AttachChannel(unsigned int cameraID, IAbstractChannel* channel)
{
    CameraRef camera = FindCameraByID(cameraID);
    if (!camera)
    {
        return Refuse(kErrorNoSuchCamera);
    }
    return camera->AttachChannel(channel);
}

bool CGroupManager::CameraMoveTo(unsigned int cameraID, unsigned int sourceGroupID, unsigned int targetGroupID,
                                 std::uint64_t position)
{
    GroupRef source;
    CameraRef camera;
    if (!FindGroupAndCamera(source, camera, sourceGroupID, cameraID))
    {
        return Refuse(kErrorNoSuchCamera);
    }
    if (targetGroupID == sourceGroupID)
    {
        return source->ChangeCameraOrder(cameraID, position);
    }
    GroupRef target = FindGroupByID(targetGroupID);
    if (!target)
    {
        return Refuse(kErrorNoSuchGroup);
    }
    if (target->GetCurrentCameraCount() == Config()->GetMaxCameraCountOfGroup())
    {
        return Refuse(kErrorCameraGroupFull);
    }
    if (target->FindCameraByIChannelGUID(camera->GetChannelGUID(), camera->GetPluginID()))
    {
        return Refuse(kErrorAlreadyInGroup);
    }
    const std::uint64_t formerPosition = camera->GetSequence();
    CameraRef moved = source->DetachCamera(cameraID);
    if (!moved)
    {
        return false;
    }
    if (target->AttachCamera(moved, position))
    {
        return true;
    }
    // A refused move leaves the camera where it was: back into its source at its former place.
    const Tamber::Error::_ErrorCode refusal = Tamber::Error::GetLastError();
    if (!source->AttachCamera(moved, formerPosition))
    {
        // The source has gone meanwhile: let the camera go the way of a deleted one.
        moved->Invalid();
        Tamber::CSingleton<Tamber::CMessageLoopForNotify>::Instance()->PostDelayTask(
            new CDestroyEntityTask(moved.get()));
    }
    Tamber::Error::SetLastError(refusal);
    return false;
}

void CGroupManager::FindCamerasOfSameDevice(std::vector<CameraRef>& cameras, unsigned int cameraID) const
{
    // One shared hold for the whole walk: a second one could wait behind a waiting writer.
    SharedLock lock(*m_pLock);
    GroupRef referenceGroup;
    CameraRef reference;
    if (!FindGroupAndCameraByIDNTS(referenceGroup, reference, cameraID))
    {
        return;
    }
    const unsigned int deviceId = reference->GetDeviceID();
    const std::string deviceGuid = reference->GetDeviceGUID();
    const std::string pluginId = reference->GetPluginID();
    std::vector<CameraRef> same;
    std::vector<CameraRef> inGroup;
    for (const auto& entry : m_mapGroups)
    {
        entry.second->GetAllCameras(inGroup);
        for (const CameraRef& camera : inGroup)
        {
            if (camera.get() != reference.get() && camera->GetDeviceID() == deviceId &&
                camera->GetDeviceGUID() == deviceGuid && camera->GetPluginID() == pluginId)
            {
                same.push_back(camera);
            }
        }
    }
    cameras.swap(same);
}

std::uint64_t CGroupManager::GetCurrentCameraCount() const
{
    SharedLock lock(*m_pLock);
    std::uint64_t count = 0;
    for (const auto& entry : m_mapGroups)
    {
        count += entry.second->GetCurrentCameraCount();
    }
    return count;
}

std::uint64_t CGroupManager::GetMaxCameraCount() const
{
    return Config()->GetMaxCameraCount();
}

bool CGroupManager::IsCameraMaxCount() const
{
    const std::uint64_t count = GetCurrentCameraCount();
    return count >= GetMaxCameraCount();
}
} // namespace tessel
