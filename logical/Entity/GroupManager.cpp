#include "logical/Entity/GroupManager.h"

#include "logical/Common/ConvertUtil.h"
#include "logical/CustomConfig.h"
#include "logical/Device/AbstractQueltChannel.h"
#include "logical/Entity/AlarmInputNode.h"
#include "logical/Entity/AlarmOutputNode.h"
#include "logical/Entity/Camera.h"
#include "logical/Entity/ChannelControllerNode.h"
#include "logical/Entity/DatabaseSession/CameraSession.h"
#include "logical/Entity/DatabaseSession/GroupSession.h"
#include "logical/Entity/DestroyEntityTask.h"
#include "logical/Entity/DoorNode.h"
#include "logical/Entity/Group.h"
#include "logical/Entity/QueltCamera.h"
#include "logical/Entity/RegionNode.h"
#include "logical/InterfaceSet.h"
#include <PluginAPI/Device/AbstractACSDoor.h>
#include <PluginAPI/Device/AbstractAlarmInput.h>
#include <PluginAPI/Device/AbstractAlarmOutput.h>
#include <PluginAPI/Device/AbstractCalvorDeviceManager.h>
#include <PluginAPI/Device/AbstractChannel.h>
#include <PluginAPI/Device/AbstractController.h>
#include <PluginAPI/Device/AbstractNorvDeviceManager.h>
#include <PluginAPI/Device/AbstractQueltManager.h>
#include <PluginAPI/Device/AbstractRegion.h>
#include <PluginAPI/Device/AbstractTransportThirdPartyDeviceManager.h>

#include <Tamber/Error.h>
#include <Tamber/MessageLoop.h>

#include <boost/thread/locks.hpp>
#include <boost/thread/shared_mutex.hpp>

#include <algorithm>
#include <functional>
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
// The table did not take the change.
constexpr int kErrorNotStored = 1;

bool Refuse(int code)
{
    Tamber::Error::SetLastError(0, code);
    return false;
}

CCustomConfig* Config()
{
    return Tamber::CSingleton<CCustomConfig>::Instance();
}

// What the routing of each node kind asks of the groups, its nodes and the limits.
struct AlarmInputKind
{
    using Node = CAlarmInputNode;
    using Ref = Tamber::CScopedRefptr<CAlarmInputNode>;
    using Element = IAbstractAlarmInput;
    static constexpr int kAlreadyInGroup = 205;
    static constexpr int kNotFound = 208;
    static constexpr int kGroupFull = 213;

    static Ref Find(const CGroup& group, unsigned int id) { return group.FindAlarmInputByID(id); }
    static Ref FindByGUID(const CGroup& group, const std::string& guid, const std::string& pluginID)
    {
        return group.FindAlarmInputByAbsIAlarmInputGUID(guid, pluginID);
    }
    static Ref FindByGUIDOnly(const CGroup& group, const std::string& guid)
    {
        return group.FindAlarmInputNodeByAbsAlarmInputGUID(guid);
    }
    static std::string GUIDOf(const Node& node) { return node.GetAbsAlarmInputGUID(); }
    static std::uint64_t Count(const CGroup& group) { return group.GetCurrentAlarmInputCount(); }
    static std::uint64_t GroupLimit() { return Config()->GetMaxAlarmInputCountOfGroup(); }
    static bool Delete(CGroup& group, unsigned int id) { return group.DeleteAlarmInput(id); }
    static bool ChangeOrder(CGroup& group, unsigned int id, std::uint64_t position)
    {
        return group.ChangeAlarmInputNodeOrder(id, position);
    }
    static Ref Detach(CGroup& group, unsigned int id) { return group.DetachAlarmInputNode(id); }
    static bool Attach(CGroup& group, const Ref& node, std::uint64_t position)
    {
        return group.AttachAlarmInputNode(node, position);
    }
    static bool Bind(Node& node, Element* element) { return node.AttachAbsAlarmInput(element); }
};

struct RegionKind
{
    using Node = CRegionNode;
    using Ref = Tamber::CScopedRefptr<CRegionNode>;
    using Element = IAbstractRegion;
    static constexpr int kGroupFull = 217;
    static constexpr int kAlreadyInGroup = 218;
    static constexpr int kNotFound = 219;

    static Ref Find(const CGroup& group, unsigned int id) { return group.FindRegionByRegionID(id); }
    static Ref FindByGUID(const CGroup& group, const std::string& guid, const std::string& pluginID)
    {
        return group.FindRegionByAbsRegionGUID(guid, pluginID);
    }
    static Ref FindByGUIDOnly(const CGroup& group, const std::string& guid)
    {
        return group.FindRegionByAbsRegionGUID(guid);
    }
    static std::string GUIDOf(const Node& node) { return node.GetAbsRegionGUID(); }
    static std::uint64_t Count(const CGroup& group) { return group.GetCurrentRegionCount(); }
    static std::uint64_t GroupLimit() { return Config()->GetMaxRegionCountOfGroup(); }
    static bool Delete(CGroup& group, unsigned int id) { return group.DeleteRegion(id); }
    static bool ChangeOrder(CGroup& group, unsigned int id, std::uint64_t position)
    {
        return group.ChangeRegionNodeOrder(id, position);
    }
    static Ref Detach(CGroup& group, unsigned int id) { return group.DetachRegionNode(id); }
    static bool Attach(CGroup& group, const Ref& node, std::uint64_t position)
    {
        return group.AttachRegionNode(node, position);
    }
    static bool Bind(Node& node, Element* element) { return node.AttachAbsRegion(element); }
};

struct DoorKind
{
    using Node = CDoorNode;
    using Ref = Tamber::CScopedRefptr<CDoorNode>;
    using Element = IAbstractACSDoor;
    static constexpr int kGroupFull = 221;
    static constexpr int kAlreadyInGroup = 222;
    static constexpr int kNotFound = 223;

    static Ref Find(const CGroup& group, unsigned int id) { return group.FindDoorByDoorID(id); }
    static Ref FindByGUID(const CGroup& group, const std::string& guid, const std::string& pluginID)
    {
        return group.FindDoorByAbsDoorGUID(guid, pluginID);
    }
    static Ref FindByGUIDOnly(const CGroup& group, const std::string& guid)
    {
        return group.FindDoorByAbsDoorGUID(guid);
    }
    static std::string GUIDOf(const Node& node) { return node.GetAbsDoorGUID(); }
    static std::uint64_t Count(const CGroup& group) { return group.GetCurrentDoorCount(); }
    static std::uint64_t GroupLimit() { return Config()->GetMaxDoorCountOfGroup(); }
    static bool Delete(CGroup& group, unsigned int id) { return group.DeleteDoor(id); }
    static bool ChangeOrder(CGroup& group, unsigned int id, std::uint64_t position)
    {
        return group.ChangeDoorNodeOrder(id, position);
    }
    static Ref Detach(CGroup& group, unsigned int id) { return group.DetachDoorNode(id); }
    static bool Attach(CGroup& group, const Ref& node, std::uint64_t position)
    {
        return group.AttachDoorNode(node, position);
    }
    static bool Bind(Node& node, Element* element) { return node.AttachAbsDoor(element); }
};

struct ChannelControllerKind
{
    using Node = CChannelControllerNode;
    using Ref = Tamber::CScopedRefptr<CChannelControllerNode>;
    using Element = IAbstractController;
    static constexpr int kGroupFull = 225;
    static constexpr int kAlreadyInGroup = 226;
    static constexpr int kNotFound = 227;

    static Ref Find(const CGroup& group, unsigned int id)
    {
        return group.FindChannelControllerByChannelControllerID(id);
    }
    static Ref FindByGUID(const CGroup& group, const std::string& guid, const std::string& pluginID)
    {
        return group.FindChannelControllerByAbsControllerGUID(guid, pluginID);
    }
    static Ref FindByGUIDOnly(const CGroup& group, const std::string& guid)
    {
        return group.FindChannelControllerByAbsControllerGUID(guid);
    }
    static std::string GUIDOf(const Node& node) { return node.GetAbsControllerGUID(); }
    static std::uint64_t Count(const CGroup& group) { return group.GetCurrentChannelControllerCount(); }
    static std::uint64_t GroupLimit() { return Config()->GetMaxChannelControllerOfGroup(); }
    static bool Delete(CGroup& group, unsigned int id) { return group.DeleteChannelController(id); }
    static bool ChangeOrder(CGroup& group, unsigned int id, std::uint64_t position)
    {
        return group.ChangeChannelControllerNodeOrder(id, position);
    }
    static Ref Detach(CGroup& group, unsigned int id) { return group.DetachChannelControllerNode(id); }
    static bool Attach(CGroup& group, const Ref& node, std::uint64_t position)
    {
        return group.AttachChannelControllerNode(node, position);
    }
    static bool Bind(Node& node, Element* element) { return node.AttachAbsController(element); }
};

// Alarm outputs share the codes of the channel controllers.
struct AlarmOutputKind
{
    using Node = CAlarmOutputNode;
    using Ref = Tamber::CScopedRefptr<CAlarmOutputNode>;
    using Element = IAbstractAlarmOutput;
    static constexpr int kGroupFull = 225;
    static constexpr int kAlreadyInGroup = 226;
    static constexpr int kNotFound = 227;

    static Ref Find(const CGroup& group, unsigned int id) { return group.FindAlarmOutputByAlarmOutputID(id); }
    static Ref FindByGUID(const CGroup& group, const std::string& guid, const std::string& pluginID)
    {
        return group.FindAlarmOutputByAbsAlarmOutputGUID(guid, pluginID);
    }
    static Ref FindByGUIDOnly(const CGroup& group, const std::string& guid)
    {
        return group.FindAlarmOutputByAbsAlarmOutputGUID(guid);
    }
    static std::string GUIDOf(const Node& node) { return node.GetAbsAlarmOutputGUID(); }
    static std::uint64_t Count(const CGroup& group) { return group.GetCurrentAlarmOutputCount(); }
    static std::uint64_t GroupLimit() { return Config()->GetMaxAlarmOutputCountOfGroup(); }
    static bool Delete(CGroup& group, unsigned int id) { return group.DeleteAlarmOutput(id); }
    static bool ChangeOrder(CGroup& group, unsigned int id, std::uint64_t position)
    {
        return group.ChangeAlarmOutputNodeOrder(id, position);
    }
    static Ref Detach(CGroup& group, unsigned int id) { return group.DetachAlarmOutputNode(id); }
    static bool Attach(CGroup& group, const Ref& node, std::uint64_t position)
    {
        return group.AttachAlarmOutputNode(node, position);
    }
    static bool Bind(Node& node, Element* element) { return node.AttachAbsAlarmOutput(element); }
};

// Gives each group from `from` to the end its position as sequence.
void Renumber(std::list<CGroupManager::GroupRef>& groups, std::list<CGroupManager::GroupRef>::iterator from)
{
    std::uint64_t sequence = static_cast<std::uint64_t>(std::distance(groups.begin(), from));
    for (auto it = from; it != groups.end(); ++it, ++sequence)
    {
        (*it)->SetSequence(sequence);
    }
}

// One transaction for a run of writes: each statement on its own is a disk sync, seconds for a full tree on
// the operator's thread. Inside a transaction already open on the shared connection (an import's, a
// deletion's) the writes join that one.
class CWriteBracket
{
public:
    CWriteBracket() : m_bOwn(GroupSession::Begin()) {}
    ~CWriteBracket()
    {
        if (m_bOwn)
        {
            GroupSession::Commit();
        }
    }
    CWriteBracket(const CWriteBracket&) = delete;
    CWriteBracket& operator=(const CWriteBracket&) = delete;

private:
    const bool m_bOwn;
};

// Stored as soon as they change: a run that ends without a clean exit keeps the tree's order.
void SaveSequences(std::list<CGroupManager::GroupRef>& groups, std::list<CGroupManager::GroupRef>::iterator from)
{
    for (auto it = from; it != groups.end(); ++it)
    {
        (*it)->SaveSequence();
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
    const CWriteBracket bracket;
    // A group without its row would be gone at the next start, with all that was put into it.
    if (!GroupSession::Insert(row))
    {
        Refuse(kErrorNotStored);
        return nullptr;
    }

    const std::uint64_t sequence = std::min<std::uint64_t>(position, m_listGroups.size());
    GroupRef group(new CGroup(id, name, isThirdParty, sequence, false));
    m_mapGroups.emplace(id, group);
    auto at = m_listGroups.insert(std::next(m_listGroups.begin(), static_cast<std::ptrdiff_t>(sequence)), group);
    Renumber(m_listGroups, std::next(at));
    SaveSequences(m_listGroups, at);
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
        // The row first: a group whose row stayed would come back at the next start, so a row the table
        // keeps refuses the deletion before anything is taken away.
        if (!GroupSession::Remove(groupID))
        {
            Refuse(kErrorNotStored);
            GroupSession::Commit();
            return false;
        }
        group = found->second;
        m_mapGroups.erase(found);
        auto inList = std::find(m_listGroups.begin(), m_listGroups.end(), group);
        if (inList != m_listGroups.end())
        {
            // The groups behind move up; stored at once, so a later append never shares a position.
            auto follower = m_listGroups.erase(inList);
            Renumber(m_listGroups, follower);
            SaveSequences(m_listGroups, follower);
        }
    }
    // The nodes go without the manager lock.
    group->DeleteAllCameras(false);
    group->DeleteAllAlarmInputs(false);
    group->DeleteAllAlarmOutputs(false);
    group->DeleteAllRegions(false);
    group->DeleteAllDoors(false);
    group->DeleteAllChannelControllers(false);
    Tamber::CSingleton<Tamber::CMessageLoopForNotify>::Instance()->PostDelayTask(new CDestroyEntityTask(group.get()));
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
    const CWriteBracket bracket;
    SaveSequences(m_listGroups, m_listGroups.begin());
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

template <class Kind>
bool CGroupManager::FindGroupAndNodeByID(GroupRef& group, typename Kind::Ref& node, unsigned int id) const
{
    SharedLock lock(*m_pLock);
    for (const auto& entry : m_mapGroups)
    {
        typename Kind::Ref found = Kind::Find(*entry.second, id);
        if (found)
        {
            group = entry.second;
            node = found;
            return true;
        }
    }
    return false;
}

template <class Kind>
bool CGroupManager::FindGroupAndNode(GroupRef& group, typename Kind::Ref& node, unsigned int groupID,
                                     unsigned int id) const
{
    SharedLock lock(*m_pLock);
    auto found = m_mapGroups.find(groupID);
    if (found == m_mapGroups.end())
    {
        return false;
    }
    group = found->second;
    node = Kind::Find(*found->second, id);
    return static_cast<bool>(node);
}

template <class Kind>
bool CGroupManager::FindGroupAndNodeByGUID(GroupRef& group, typename Kind::Ref& node, const std::string& guid,
                                           const std::string& pluginID) const
{
    SharedLock lock(*m_pLock);
    for (const auto& entry : m_mapGroups)
    {
        typename Kind::Ref found = Kind::FindByGUID(*entry.second, guid, pluginID);
        if (found)
        {
            group = entry.second;
            node = found;
            return true;
        }
    }
    return false;
}

template <class Kind> bool CGroupManager::DeleteNode(unsigned int id)
{
    GroupRef group;
    typename Kind::Ref node;
    if (!FindGroupAndNodeByID<Kind>(group, node, id))
    {
        return Refuse(Kind::kNotFound);
    }
    return Kind::Delete(*group, id);
}

template <class Kind> bool CGroupManager::DeleteNode(unsigned int groupID, unsigned int id)
{
    GroupRef group = FindGroupByID(groupID);
    if (!group)
    {
        return Refuse(kErrorNoSuchGroup);
    }
    return Kind::Delete(*group, id);
}

template <class Kind> bool CGroupManager::AttachElement(unsigned int id, typename Kind::Element* element)
{
    GroupRef group;
    typename Kind::Ref node;
    if (!FindGroupAndNodeByID<Kind>(group, node, id))
    {
        return Refuse(Kind::kNotFound);
    }
    return Kind::Bind(*node, element);
}

template <class Kind>
bool CGroupManager::MoveNode(unsigned int id, unsigned int sourceGroupID, unsigned int targetGroupID,
                             std::uint64_t position)
{
    GroupRef source;
    typename Kind::Ref node;
    if (!FindGroupAndNode<Kind>(source, node, sourceGroupID, id))
    {
        return Refuse(Kind::kNotFound);
    }
    if (targetGroupID == sourceGroupID)
    {
        return Kind::ChangeOrder(*source, id, position);
    }
    GroupRef target = FindGroupByID(targetGroupID);
    if (!target)
    {
        return Refuse(kErrorNoSuchGroup);
    }
    if (Kind::Count(*target) == Kind::GroupLimit())
    {
        return Refuse(Kind::kGroupFull);
    }
    if (Kind::FindByGUIDOnly(*target, Kind::GUIDOf(*node)))
    {
        return Refuse(Kind::kAlreadyInGroup);
    }
    const std::uint64_t formerPosition = node->GetSequence();
    typename Kind::Ref moved = Kind::Detach(*source, id);
    if (!moved)
    {
        return false;
    }
    if (Kind::Attach(*target, moved, position))
    {
        return true;
    }
    // A refused move leaves the node where it was: back into its source at its former place.
    const Tamber::Error::_ErrorCode refusal = Tamber::Error::GetLastError();
    if (!Kind::Attach(*source, moved, formerPosition))
    {
        // The source has gone meanwhile: let the node go the way of a deleted one.
        moved->Invalid();
        Tamber::CSingleton<Tamber::CMessageLoopForNotify>::Instance()->PostDelayTask(
            new CDestroyEntityTask(moved.get()));
    }
    Tamber::Error::SetLastError(refusal);
    return false;
}

template <class Kind> std::uint64_t CGroupManager::CountNodes() const
{
    SharedLock lock(*m_pLock);
    std::uint64_t count = 0;
    for (const auto& entry : m_mapGroups)
    {
        count += Kind::Count(*entry.second);
    }
    return count;
}

CGroupManager::AlarmInputRef CGroupManager::CreateAlarmInput(IAbstractAlarmInput* element, unsigned int groupID,
                                                             std::uint64_t position)
{
    // The group's capacity check asks this manager again: no manager lock may be held here.
    GroupRef group = FindGroupByID(groupID);
    return group ? group->CreateAlarmInput(element, position) : nullptr;
}

bool CGroupManager::DeleteAlarmInput(unsigned int id)
{
    return DeleteNode<AlarmInputKind>(id);
}

bool CGroupManager::DeleteAlarmInput(unsigned int groupID, unsigned int id)
{
    return DeleteNode<AlarmInputKind>(groupID, id);
}

bool CGroupManager::FindGroupAndAlarmInputNodeByID(GroupRef& group, AlarmInputRef& node, unsigned int id) const
{
    return FindGroupAndNodeByID<AlarmInputKind>(group, node, id);
}

CGroupManager::AlarmInputRef CGroupManager::FindAlarmInputNodeByID(unsigned int id) const
{
    GroupRef group;
    AlarmInputRef node;
    FindGroupAndNodeByID<AlarmInputKind>(group, node, id);
    return node;
}

bool CGroupManager::FindGroupAndAlarmInputNode(GroupRef& group, AlarmInputRef& node, unsigned int groupID,
                                               unsigned int id) const
{
    return FindGroupAndNode<AlarmInputKind>(group, node, groupID, id);
}

bool CGroupManager::FindGroupAndAlarmInputNodeByIAbsAlarmInputGUID(GroupRef& group, AlarmInputRef& node,
                                                                   const std::string& guid,
                                                                   const std::string& pluginID) const
{
    return FindGroupAndNodeByGUID<AlarmInputKind>(group, node, guid, pluginID);
}

bool CGroupManager::FindAlarmInputNodesByGroupID(std::vector<AlarmInputRef>& nodes, unsigned int groupID,
                                                 bool listAll) const
{
    GroupRef group = FindGroupByID(groupID);
    return group && group->GetAllAlarmInputs(nodes, listAll);
}

bool CGroupManager::AttachAbsAlarmInput(unsigned int id, IAbstractAlarmInput* element)
{
    return AttachElement<AlarmInputKind>(id, element);
}

bool CGroupManager::AlarmInputMoveTo(unsigned int id, unsigned int sourceGroupID, unsigned int targetGroupID,
                                     std::uint64_t position)
{
    return MoveNode<AlarmInputKind>(id, sourceGroupID, targetGroupID, position);
}

std::uint64_t CGroupManager::GetCurrentAlarmInputCount() const
{
    return CountNodes<AlarmInputKind>();
}

bool CGroupManager::IsAlarmInputMaxCount() const
{
    const std::uint64_t count = GetCurrentAlarmInputCount();
    return count >= Config()->GetMaxAlarmInputCount();
}

CGroupManager::RegionRef CGroupManager::CreateRegion(IAbstractRegion* element, unsigned int groupID,
                                                     std::uint64_t position)
{
    // The group's capacity check asks this manager again: no manager lock may be held here.
    GroupRef group = FindGroupByID(groupID);
    return group ? group->CreateRegion(element, position) : nullptr;
}

bool CGroupManager::DeleteRegion(unsigned int id)
{
    return DeleteNode<RegionKind>(id);
}

bool CGroupManager::DeleteRegion(unsigned int groupID, unsigned int id)
{
    return DeleteNode<RegionKind>(groupID, id);
}

bool CGroupManager::FindGroupAndRegionNodeByID(GroupRef& group, RegionRef& node, unsigned int id) const
{
    return FindGroupAndNodeByID<RegionKind>(group, node, id);
}

CGroupManager::RegionRef CGroupManager::FindRegionNodeByRegionID(unsigned int id) const
{
    GroupRef group;
    RegionRef node;
    FindGroupAndNodeByID<RegionKind>(group, node, id);
    return node;
}

bool CGroupManager::FindGroupAndRegionNode(GroupRef& group, RegionRef& node, unsigned int groupID,
                                           unsigned int id) const
{
    return FindGroupAndNode<RegionKind>(group, node, groupID, id);
}

bool CGroupManager::FindGroupAndRegionNodeByIAbsRegionGUID(GroupRef& group, RegionRef& node, const std::string& guid,
                                                           const std::string& pluginID) const
{
    return FindGroupAndNodeByGUID<RegionKind>(group, node, guid, pluginID);
}

bool CGroupManager::FindRegionNodesByGroupID(std::vector<RegionRef>& nodes, unsigned int groupID) const
{
    GroupRef group = FindGroupByID(groupID);
    return group && group->GetAllRegions(nodes);
}

bool CGroupManager::AttachAbsRegion(unsigned int id, IAbstractRegion* element)
{
    return AttachElement<RegionKind>(id, element);
}

bool CGroupManager::RegionNodeMoveTo(unsigned int id, unsigned int sourceGroupID, unsigned int targetGroupID,
                                     std::uint64_t position)
{
    return MoveNode<RegionKind>(id, sourceGroupID, targetGroupID, position);
}

std::uint64_t CGroupManager::GetCurrentRegionInputCount() const
{
    return CountNodes<RegionKind>();
}

bool CGroupManager::IsRegionInputMaxCount() const
{
    const std::uint64_t count = GetCurrentRegionInputCount();
    return count >= Config()->GetMaxRegionCount();
}

CGroupManager::DoorRef CGroupManager::CreateDoor(IAbstractACSDoor* element, unsigned int groupID,
                                                 std::uint64_t position)
{
    // The group's capacity check asks this manager again: no manager lock may be held here.
    GroupRef group = FindGroupByID(groupID);
    return group ? group->CreateDoor(element, position) : nullptr;
}

bool CGroupManager::DeleteDoor(unsigned int id)
{
    return DeleteNode<DoorKind>(id);
}

bool CGroupManager::DeleteDoor(unsigned int groupID, unsigned int id)
{
    return DeleteNode<DoorKind>(groupID, id);
}

bool CGroupManager::FindGroupAndDoorNodeByID(GroupRef& group, DoorRef& node, unsigned int id) const
{
    return FindGroupAndNodeByID<DoorKind>(group, node, id);
}

CGroupManager::DoorRef CGroupManager::FindDoorNodeByDoorID(unsigned int id) const
{
    GroupRef group;
    DoorRef node;
    FindGroupAndNodeByID<DoorKind>(group, node, id);
    return node;
}

bool CGroupManager::FindGroupAndDoorNode(GroupRef& group, DoorRef& node, unsigned int groupID, unsigned int id) const
{
    return FindGroupAndNode<DoorKind>(group, node, groupID, id);
}

bool CGroupManager::FindGroupAndDoorNodeByIAbsDoorGUID(GroupRef& group, DoorRef& node, const std::string& guid,
                                                       const std::string& pluginID) const
{
    return FindGroupAndNodeByGUID<DoorKind>(group, node, guid, pluginID);
}

bool CGroupManager::FindDoorNodesByGroupID(std::vector<DoorRef>& nodes, unsigned int groupID) const
{
    GroupRef group = FindGroupByID(groupID);
    return group && group->GetAllDoors(nodes);
}

bool CGroupManager::AttachAbsDoor(unsigned int id, IAbstractACSDoor* element)
{
    return AttachElement<DoorKind>(id, element);
}

bool CGroupManager::DoorMoveTo(unsigned int id, unsigned int sourceGroupID, unsigned int targetGroupID,
                               std::uint64_t position)
{
    return MoveNode<DoorKind>(id, sourceGroupID, targetGroupID, position);
}

std::uint64_t CGroupManager::GetCurrentDoorCount() const
{
    return CountNodes<DoorKind>();
}

bool CGroupManager::IsDoorMaxCount() const
{
    const std::uint64_t count = GetCurrentDoorCount();
    return count >= Config()->GetMaxDoorCount();
}

CGroupManager::ChannelControllerRef CGroupManager::CreateChannelController(IAbstractController* element,
                                                                           unsigned int groupID, std::uint64_t position)
{
    // The group's capacity check asks this manager again: no manager lock may be held here.
    GroupRef group = FindGroupByID(groupID);
    return group ? group->CreateChannelController(element, position) : nullptr;
}

bool CGroupManager::DeleteChannelController(unsigned int id)
{
    return DeleteNode<ChannelControllerKind>(id);
}

bool CGroupManager::DeleteChannelController(unsigned int groupID, unsigned int id)
{
    return DeleteNode<ChannelControllerKind>(groupID, id);
}

bool CGroupManager::FindGroupAndChannelControllerNodeByID(GroupRef& group, ChannelControllerRef& node,
                                                          unsigned int id) const
{
    return FindGroupAndNodeByID<ChannelControllerKind>(group, node, id);
}

CGroupManager::ChannelControllerRef CGroupManager::FindChannelControllerNodeByChannelControllerID(unsigned int id) const
{
    GroupRef group;
    ChannelControllerRef node;
    FindGroupAndNodeByID<ChannelControllerKind>(group, node, id);
    return node;
}

bool CGroupManager::FindGroupAndChannelControllerNode(GroupRef& group, ChannelControllerRef& node, unsigned int groupID,
                                                      unsigned int id) const
{
    return FindGroupAndNode<ChannelControllerKind>(group, node, groupID, id);
}

bool CGroupManager::FindGroupAndChannelControllerNodeByIAbsControllerGUID(GroupRef& group, ChannelControllerRef& node,
                                                                          const std::string& guid,
                                                                          const std::string& pluginID) const
{
    return FindGroupAndNodeByGUID<ChannelControllerKind>(group, node, guid, pluginID);
}

bool CGroupManager::FindChannelControllerNodesByGroupID(std::vector<ChannelControllerRef>& nodes,
                                                        unsigned int groupID) const
{
    GroupRef group = FindGroupByID(groupID);
    return group && group->GetAllChannelControllers(nodes);
}

bool CGroupManager::AttachAbsController(unsigned int id, IAbstractController* element)
{
    return AttachElement<ChannelControllerKind>(id, element);
}

bool CGroupManager::ChannelControllerMoveTo(unsigned int id, unsigned int sourceGroupID, unsigned int targetGroupID,
                                            std::uint64_t position)
{
    return MoveNode<ChannelControllerKind>(id, sourceGroupID, targetGroupID, position);
}

std::uint64_t CGroupManager::GetCurrentChannelControllerCount() const
{
    return CountNodes<ChannelControllerKind>();
}

bool CGroupManager::IsChannelControllerMaxCount() const
{
    const std::uint64_t count = GetCurrentChannelControllerCount();
    return count >= Config()->GetMaxChannelControllerCount();
}

CGroupManager::AlarmOutputRef CGroupManager::CreateAlarmOutput(IAbstractAlarmOutput* element, unsigned int groupID,
                                                               std::uint64_t position)
{
    // The group's capacity check asks this manager again: no manager lock may be held here.
    GroupRef group = FindGroupByID(groupID);
    return group ? group->CreateAlarmOutput(element, position) : nullptr;
}

bool CGroupManager::DeleteAlarmOutput(unsigned int id)
{
    return DeleteNode<AlarmOutputKind>(id);
}

bool CGroupManager::DeleteAlarmOutput(unsigned int groupID, unsigned int id)
{
    return DeleteNode<AlarmOutputKind>(groupID, id);
}

bool CGroupManager::FindGroupAndAlarmOutputNodeByID(GroupRef& group, AlarmOutputRef& node, unsigned int id) const
{
    return FindGroupAndNodeByID<AlarmOutputKind>(group, node, id);
}

CGroupManager::AlarmOutputRef CGroupManager::FindAlarmOutputNodeByAlarmOutputID(unsigned int id) const
{
    GroupRef group;
    AlarmOutputRef node;
    FindGroupAndNodeByID<AlarmOutputKind>(group, node, id);
    return node;
}

bool CGroupManager::FindGroupAndAlarmOutputNode(GroupRef& group, AlarmOutputRef& node, unsigned int groupID,
                                                unsigned int id) const
{
    return FindGroupAndNode<AlarmOutputKind>(group, node, groupID, id);
}

bool CGroupManager::FindGroupAndAlarmOutputNodeByIAbsAlarmOutputGUID(GroupRef& group, AlarmOutputRef& node,
                                                                     const std::string& guid,
                                                                     const std::string& pluginID) const
{
    return FindGroupAndNodeByGUID<AlarmOutputKind>(group, node, guid, pluginID);
}

bool CGroupManager::FindAlarmOutputNodesByGroupID(std::vector<AlarmOutputRef>& nodes, unsigned int groupID) const
{
    GroupRef group = FindGroupByID(groupID);
    return group && group->GetAllAlarmOutputs(nodes);
}

bool CGroupManager::AttachAbsAlarmOutput(unsigned int id, IAbstractAlarmOutput* element)
{
    return AttachElement<AlarmOutputKind>(id, element);
}

bool CGroupManager::AlarmOutputMoveTo(unsigned int id, unsigned int sourceGroupID, unsigned int targetGroupID,
                                      std::uint64_t position)
{
    return MoveNode<AlarmOutputKind>(id, sourceGroupID, targetGroupID, position);
}

std::uint64_t CGroupManager::GetCurrentAlarmOutputCount() const
{
    return CountNodes<AlarmOutputKind>();
}

bool CGroupManager::IsAlarmOutputMaxCount() const
{
    const std::uint64_t count = GetCurrentAlarmOutputCount();
    return count >= Config()->GetMaxAlarmOutputCount();
}
namespace
{
constexpr int kErrorNoDeviceManager = 103;
constexpr int kErrorQueltAccount = 121;

// What an import does when a kind reaches its tree limit, or when a group refuses an element.
struct Outcome
{
    bool bFailKind = false; // the record takes the failure kind
    bool bSetError = false; // the record takes an error
    bool bCodeOnly = false; // ... its code only, the module stays
    int iCode = 0;          // the code to record; 0: the last error
};

// One import call: its record, the failure kind, the group flag and the group the kinds share.
struct ImportRun
{
    CGroupManager& manager;
    IGroupManagerObserver::Param record;
    int iFailKind;
    bool bThirdParty;
    CGroupManager::GroupRef group;

    void Record(const Outcome& outcome)
    {
        if (outcome.bFailKind)
        {
            record.iType = iFailKind;
        }
        if (!outcome.bSetError)
        {
            return;
        }
        const Tamber::Error::_ErrorCode error =
            outcome.iCode != 0 ? Tamber::Error::_ErrorCode{0, outcome.iCode} : Tamber::Error::GetLastError();
        if (outcome.bCodeOnly)
        {
            record.stError.code = error.code;
        }
        else
        {
            record.stError = error;
        }
    }

    // An early stop: the failure kind, the last error, and no lists.
    bool Stop()
    {
        IGroupManagerObserver::Param posted = record;
        posted.iType = iFailKind;
        posted.stError = Tamber::Error::GetLastError();
        posted.vecCameraIDs.clear();
        posted.vecAlarmInputIDs.clear();
        posted.vecRegionIDs.clear();
        posted.vecDoorIDs.clear();
        posted.vecChannelControllerIDs.clear();
        posted.vecAlarmOutputIDs.clear();
        posted.vecFailedChannels.clear();
        posted.vecFailedAlarmInputs.clear();
        posted.vecFailedRegions.clear();
        posted.vecFailedDoors.clear();
        posted.vecFailedChannelControllers.clear();
        posted.vecFailedAlarmOutputs.clear();
        manager.AddToNotifyQueue(posted);
        return false;
    }
};

enum class GroupChoice
{
    KeepCurrent, // the current group when there is one, otherwise the group named after the first element
    ByName       // always the group named after the first element
};

// The rules of one element kind of one import.
template <class Element, class Record> struct KindRules
{
    std::function<bool(std::vector<Element*>&)> list;
    // Creates the node in the group; 0xFFFFFFFF when refused, with the last error set.
    std::function<unsigned int(CGroup&, Element*)> create;
    std::function<void(Element*)> release;
    std::function<Record(const Element&)> record;
    std::function<std::uint64_t()> count;
    std::uint64_t ullLimit = 0;
    GroupChoice eChoice = GroupChoice::KeepCurrent;
    int iAlreadyInGroup = 0;
    Outcome onLimit;
    Outcome onRefusal;
};

// One kind of an import; false when the import stops here (its notification is posted).
template <class Element, class Record>
bool ImportKind(ImportRun& run, const KindRules<Element, Record>& rules, std::vector<unsigned int>& ids,
                std::vector<Record>& failures)
{
    std::vector<Element*> elements;
    if (!rules.list(elements))
    {
        return run.Stop();
    }
    if (elements.empty())
    {
        return true;
    }
    if (rules.eChoice == GroupChoice::ByName || !run.group)
    {
        const std::string name = elements.front()->GetDeviceName();
        run.group = run.manager.FindGroupByNameAndIsThirdParty(name, run.bThirdParty);
        if (!run.group)
        {
            run.group = run.manager.CreateGroup(name, run.bThirdParty, static_cast<std::uint64_t>(-1));
            if (!run.group)
            {
                const Tamber::Error::_ErrorCode refusal = Tamber::Error::GetLastError();
                for (Element* element : elements)
                {
                    rules.release(element);
                }
                Tamber::Error::SetLastError(refusal);
                return run.Stop();
            }
            run.record.strCreatedGroupName = run.group->GetName();
        }
    }
    std::uint64_t count = rules.count();
    for (Element* element : elements)
    {
        if (count >= rules.ullLimit)
        {
            failures.push_back(rules.record(*element));
            rules.release(element);
            run.Record(rules.onLimit);
            continue;
        }
        const unsigned int id = rules.create(*run.group, element);
        if (id != 0xFFFFFFFF)
        {
            ids.push_back(id);
            ++count;
            continue;
        }
        const Tamber::Error::_ErrorCode refusal = Tamber::Error::GetLastError();
        if (refusal.code != rules.iAlreadyInGroup)
        {
            failures.push_back(rules.record(*element));
            Tamber::Error::SetLastError(refusal);
            run.Record(rules.onRefusal);
        }
        rules.release(element);
    }
    return true;
}

template <class Ref> unsigned int IDOf(const Ref& node)
{
    return node ? node->GetID() : 0xFFFFFFFF;
}

// A limit that takes the failure kind and its code, one that only records its code, and none.
Outcome LimitWithKind(int code)
{
    return {true, true, false, code};
}
Outcome LimitCode(int code)
{
    return {false, true, false, code};
}
constexpr Outcome kNoError{false, false, false, 0};
constexpr Outcome kRefusalWithKind{true, true, false, 0};
constexpr Outcome kRefusalCodeOnly{false, true, true, 0};

// Cloud channels of one cloud device into the run's group.
bool ImportQueltChannels(ImportRun& run, IAbstractQueltManager* manager, unsigned int deviceID, bool listingFlag)
{
    KindRules<IAbstractChannel, AbstractChannelStruct> rules;
    rules.list = [manager, deviceID, listingFlag](std::vector<IAbstractChannel*>& list)
    {
        return listingFlag ? manager->CreateChannelCopysForListing(list, deviceID)
                           : manager->CreateChannelCopys(list, deviceID);
    };
    rules.create = [](CGroup& group, IAbstractChannel* channel) -> unsigned int
    {
        IAbstractQueltChannel* cloudChannel = dynamic_cast<IAbstractQueltChannel*>(channel);
        if (!cloudChannel)
        {
            Tamber::Error::SetLastError(0, 3);
            return 0xFFFFFFFF;
        }
        return IDOf(group.CreateCamera(cloudChannel, static_cast<std::uint64_t>(-1)));
    };
    rules.release = [manager](IAbstractChannel* channel)
    {
        // Only cloud channels can go back through the cloud manager's release.
        if (IAbstractQueltChannel* cloudChannel = dynamic_cast<IAbstractQueltChannel*>(channel))
        {
            manager->DestroyChannelCopy(cloudChannel);
        }
    };
    rules.record = [](const IAbstractChannel& channel) { return channel.ToStruct(); };
    rules.count = [&run]() { return run.manager.GetCurrentCameraCount(); };
    rules.ullLimit = run.manager.GetMaxCameraCount();
    rules.iAlreadyInGroup = kErrorAlreadyInGroup;
    rules.onLimit = kNoError;
    rules.onRefusal = kRefusalCodeOnly;
    return ImportKind(run, rules, run.record.vecCameraIDs, run.record.vecFailedChannels);
}

// Deletes every node of the list that matches, through the group.
template <class Ref, class Match, class Delete> void Sweep(const std::vector<Ref>& nodes, Match match, Delete remove)
{
    for (const Ref& node : nodes)
    {
        if (match(*node))
        {
            remove(node->GetID());
        }
    }
}
} // namespace

bool CGroupManager::ImportDevice2Group(unsigned int deviceID, const std::string& deviceGUID,
                                       const std::string& pluginID, Device::DeviceCategory /*category*/,
                                       bool listingFlag)
{
    IBaseAbstractDeviceManager* manager =
        Tamber::CSingleton<CInterfaceSet>::Instance()->GetIAbstractDeviceManager(pluginID);
    IAbstractTransportThirdPartyDeviceManager* transport = nullptr;
    IAbstractQueltManager* quelt = nullptr;
    IAbstractCalvorDeviceManager* calvor = nullptr;
    IAbstractNorvDeviceManager* norv = nullptr;
    if (manager)
    {
        switch (manager->GetManagerType())
        {
        case DeviceManager::MANAGER_TRANSPORT_THIRD_PARTY:
            transport = dynamic_cast<IAbstractTransportThirdPartyDeviceManager*>(manager);
            break;
        case DeviceManager::MANAGER_QUELT:
            quelt = dynamic_cast<IAbstractQueltManager*>(manager);
            break;
        case DeviceManager::MANAGER_CALVOR:
            calvor = dynamic_cast<IAbstractCalvorDeviceManager*>(manager);
            break;
        default:
            norv = dynamic_cast<IAbstractNorvDeviceManager*>(manager);
            break;
        }
    }
    if (transport)
    {
        return ImportTransportThirdPartyDevice2Group(transport, deviceID, pluginID);
    }
    if (quelt)
    {
        return ImportQuelt2Group(quelt, deviceID, pluginID, listingFlag);
    }
    if (calvor)
    {
        return ImportCalvor2Group(calvor, deviceID, pluginID);
    }
    if (norv)
    {
        return ImportNorvDevice2Group(norv, deviceGUID, pluginID, listingFlag);
    }
    // No manager, or one whose kind does not match its interface: nothing can list the device.
    IGroupManagerObserver::Param record;
    record.iType = IGroupManagerObserver::DEVICE_IMPORT_FAILED;
    record.iDeviceID = static_cast<int>(deviceID);
    record.strDeviceGUID = deviceGUID;
    record.strPluginID = pluginID;
    record.stError = {0, kErrorNoDeviceManager};
    AddToNotifyQueue(record);
    Tamber::Error::SetLastError(0, kErrorNoDeviceManager);
    return false;
}

bool CGroupManager::ImportNorvDevice2Group(IAbstractNorvDeviceManager* manager, const std::string& deviceGUID,
                                           const std::string& pluginID, bool listingFlag)
{
    ImportRun run{*this, {}, IGroupManagerObserver::DEVICE_IMPORT_FAILED, false, nullptr};
    run.record.iType = IGroupManagerObserver::DEVICE_IMPORTED;
    run.record.strDeviceGUID = deviceGUID;
    run.record.strPluginID = pluginID;
    IGroupManagerObserver::Param& record = run.record;
    constexpr std::uint64_t kAppend = static_cast<std::uint64_t>(-1);

    GroupSession::Begin();
    bool done = false;
    do
    {
        KindRules<IAbstractChannel, AbstractChannelStruct> channels;
        channels.list = [manager, &deviceGUID, listingFlag](std::vector<IAbstractChannel*>& list)
        {
            return listingFlag ? manager->CreateChannelCopysForListing(list, deviceGUID)
                               : manager->CreateChannelCopys(list, deviceGUID);
        };
        channels.create = [](CGroup& group, IAbstractChannel* e) { return IDOf(group.CreateCamera(e, kAppend)); };
        channels.release = [manager](IAbstractChannel* e) { manager->DestroyChannelCopy(e); };
        channels.record = [](const IAbstractChannel& e) { return e.ToStruct(); };
        channels.count = [this]() { return GetCurrentCameraCount(); };
        channels.ullLimit = Config()->GetMaxCameraCount();
        channels.iAlreadyInGroup = kErrorAlreadyInGroup;
        channels.onLimit = LimitWithKind(201);
        channels.onRefusal = kRefusalWithKind;
        if (!ImportKind(run, channels, record.vecCameraIDs, record.vecFailedChannels))
        {
            break;
        }

        KindRules<IAbstractAlarmInput, AbstractAlarmInputStruct> inputs;
        inputs.list = [manager, &deviceGUID](std::vector<IAbstractAlarmInput*>& list)
        { return manager->CreateAlarmInputCopys(list, deviceGUID); };
        inputs.create = [](CGroup& group, IAbstractAlarmInput* e) { return IDOf(group.CreateAlarmInput(e, kAppend)); };
        inputs.release = [manager](IAbstractAlarmInput* e) { manager->DestroyAlarmInputCopy(e); };
        inputs.record = [](const IAbstractAlarmInput& e) { return e.ToStruct(); };
        inputs.count = [this]() { return GetCurrentAlarmInputCount(); };
        inputs.ullLimit = Config()->GetMaxAlarmInputCount();
        inputs.iAlreadyInGroup = AlarmInputKind::kAlreadyInGroup;
        inputs.onLimit = LimitCode(202);
        inputs.onRefusal = kRefusalWithKind;
        if (!ImportKind(run, inputs, record.vecAlarmInputIDs, record.vecFailedAlarmInputs))
        {
            break;
        }

        KindRules<IAbstractRegion, AbstractRegionStruct> regions;
        regions.list = [manager, &deviceGUID](std::vector<IAbstractRegion*>& list)
        { return manager->CreateRegionCopys(list, deviceGUID); };
        regions.create = [](CGroup& group, IAbstractRegion* e) { return IDOf(group.CreateRegion(e, kAppend)); };
        regions.release = [manager](IAbstractRegion* e) { manager->DestroyRegionCopy(e); };
        regions.record = [](const IAbstractRegion& e) { return e.ToStruct(); };
        regions.count = [this]() { return GetCurrentRegionInputCount(); };
        regions.ullLimit = Config()->GetMaxRegionCount();
        regions.iAlreadyInGroup = RegionKind::kAlreadyInGroup;
        regions.onLimit = LimitCode(216);
        regions.onRefusal = kRefusalWithKind;
        if (!ImportKind(run, regions, record.vecRegionIDs, record.vecFailedRegions))
        {
            break;
        }

        KindRules<IAbstractACSDoor, AbstractACSDoorStruct> doors;
        doors.list = [manager, &deviceGUID](std::vector<IAbstractACSDoor*>& list)
        { return manager->CreateDoorCopys(list, deviceGUID, 0); };
        doors.create = [](CGroup& group, IAbstractACSDoor* e) { return IDOf(group.CreateDoor(e, kAppend)); };
        doors.release = [manager](IAbstractACSDoor* e) { manager->DestroyDoorCopy(e); };
        doors.record = [](const IAbstractACSDoor& e) { return e.ToStruct(); };
        doors.count = [this]() { return GetCurrentDoorCount(); };
        doors.ullLimit = Config()->GetMaxDoorCount();
        doors.eChoice = GroupChoice::ByName;
        doors.iAlreadyInGroup = DoorKind::kAlreadyInGroup;
        doors.onLimit = LimitCode(220);
        doors.onRefusal = kRefusalWithKind;
        if (!ImportKind(run, doors, record.vecDoorIDs, record.vecFailedDoors))
        {
            break;
        }

        KindRules<IAbstractController, AbstractControllerStruct> controllers;
        controllers.list = [manager, &deviceGUID](std::vector<IAbstractController*>& list)
        { return manager->CreateControllerCopys(list, deviceGUID); };
        controllers.create = [](CGroup& group, IAbstractController* e)
        { return IDOf(group.CreateChannelController(e, kAppend)); };
        controllers.release = [manager](IAbstractController* e) { manager->DestroyControllerCopy(e); };
        controllers.record = [](const IAbstractController& e) { return e.ToStruct(); };
        controllers.count = [this]() { return GetCurrentChannelControllerCount(); };
        controllers.ullLimit = Config()->GetMaxChannelControllerCount();
        controllers.eChoice = GroupChoice::ByName;
        controllers.iAlreadyInGroup = ChannelControllerKind::kAlreadyInGroup;
        controllers.onLimit = LimitCode(224);
        controllers.onRefusal = kRefusalWithKind;
        if (!ImportKind(run, controllers, record.vecChannelControllerIDs, record.vecFailedChannelControllers))
        {
            break;
        }

        KindRules<IAbstractAlarmOutput, AbstractAlarmOutputStruct> outputs;
        outputs.list = [manager, &deviceGUID](std::vector<IAbstractAlarmOutput*>& list)
        { return manager->CreateAlarmOutputCopys(list, deviceGUID, 0); };
        outputs.create = [](CGroup& group, IAbstractAlarmOutput* e)
        { return IDOf(group.CreateAlarmOutput(e, kAppend)); };
        outputs.release = [manager](IAbstractAlarmOutput* e) { manager->DestroyAlarmOutputCopy(e); };
        outputs.record = [](const IAbstractAlarmOutput& e) { return e.ToStruct(); };
        outputs.count = [this]() { return GetCurrentAlarmOutputCount(); };
        outputs.ullLimit = Config()->GetMaxAlarmOutputCount();
        outputs.eChoice = GroupChoice::ByName;
        outputs.iAlreadyInGroup = AlarmOutputKind::kAlreadyInGroup;
        outputs.onLimit = LimitCode(224);
        outputs.onRefusal = kRefusalWithKind;
        if (!ImportKind(run, outputs, record.vecAlarmOutputIDs, record.vecFailedAlarmOutputs))
        {
            break;
        }
        done = true;
    } while (false);
    if (done)
    {
        AddToNotifyQueue(record);
    }
    GroupSession::Commit();
    return done;
}

bool CGroupManager::ImportQuelt2Group(IAbstractQueltManager* manager, unsigned int deviceID,
                                      const std::string& pluginID, bool listingFlag)
{
    ImportRun run{*this, {}, IGroupManagerObserver::DEVICE_IMPORT_FAILED, false, nullptr};
    run.record.iType = IGroupManagerObserver::DEVICE_IMPORTED;
    run.record.iDeviceID = static_cast<int>(deviceID);
    run.record.strPluginID = pluginID;
    GroupSession::Begin();
    const bool done = ImportQueltChannels(run, manager, deviceID, listingFlag);
    if (done)
    {
        AddToNotifyQueue(run.record);
    }
    GroupSession::Commit();
    return done;
}

bool CGroupManager::ImportTransportThirdPartyDevice2Group(IAbstractTransportThirdPartyDeviceManager* manager,
                                                          unsigned int deviceID, const std::string& pluginID)
{
    ImportRun run{*this, {}, IGroupManagerObserver::DEVICE_IMPORT_FAILED, true, nullptr};
    run.record.iType = IGroupManagerObserver::DEVICE_IMPORTED;
    run.record.iDeviceID = static_cast<int>(deviceID);
    run.record.strPluginID = pluginID;

    KindRules<IAbstractChannel, AbstractChannelStruct> rules;
    rules.list = [manager, deviceID](std::vector<IAbstractChannel*>& list)
    { return manager->CreateChannelCopys(list, deviceID); };
    rules.create = [](CGroup& group, IAbstractChannel* e)
    { return IDOf(group.CreateCamera(e, static_cast<std::uint64_t>(-1))); };
    rules.release = [manager](IAbstractChannel* e) { manager->DestroyChannelCopy(e); };
    rules.record = [](const IAbstractChannel& e) { return e.ToStruct(); };
    rules.count = [this]() { return GetCurrentCameraCount(); };
    rules.ullLimit = Config()->GetMaxCameraCount();
    rules.iAlreadyInGroup = kErrorAlreadyInGroup;
    rules.onLimit = kNoError;
    rules.onRefusal = kRefusalCodeOnly;

    GroupSession::Begin();
    const bool done = ImportKind(run, rules, run.record.vecCameraIDs, run.record.vecFailedChannels);
    if (done)
    {
        AddToNotifyQueue(run.record);
    }
    GroupSession::Commit();
    return done;
}

bool CGroupManager::ImportCalvor2Group(IAbstractCalvorDeviceManager* manager, unsigned int deviceID,
                                       const std::string& pluginID)
{
    ImportRun run{*this, {}, IGroupManagerObserver::DEVICE_IMPORT_FAILED, false, nullptr};
    run.record.iType = IGroupManagerObserver::DEVICE_IMPORTED;
    run.record.strDeviceGUID = std::to_string(deviceID);
    run.record.strPluginID = pluginID;

    KindRules<IAbstractRegion, AbstractRegionStruct> rules;
    rules.list = [manager, deviceID](std::vector<IAbstractRegion*>& list)
    { return manager->CreateZoneCopys(list, deviceID); };
    rules.create = [](CGroup& group, IAbstractRegion* e)
    { return IDOf(group.CreateRegion(e, static_cast<std::uint64_t>(-1))); };
    rules.release = [manager](IAbstractRegion* e) { manager->DestroyRegionCopy(e); };
    rules.record = [](const IAbstractRegion& e) { return e.ToStruct(); };
    rules.count = [this]() { return GetCurrentRegionInputCount(); };
    rules.ullLimit = Config()->GetMaxRegionCount();
    rules.iAlreadyInGroup = RegionKind::kAlreadyInGroup;
    rules.onLimit = LimitCode(216);
    rules.onRefusal = kRefusalWithKind;

    GroupSession::Begin();
    const bool done = ImportKind(run, rules, run.record.vecRegionIDs, run.record.vecFailedRegions);
    if (done)
    {
        AddToNotifyQueue(run.record);
    }
    GroupSession::Commit();
    return done;
}

bool CGroupManager::ImportQueltAccount2Group(unsigned int accountID, const std::string& pluginID)
{
    ImportRun run{*this, {}, IGroupManagerObserver::QUELT_ACCOUNT_IMPORT_FAILED, false, nullptr};
    run.record.iType = IGroupManagerObserver::QUELT_ACCOUNT_IMPORTED;
    run.record.iQueltAccountID = static_cast<int>(accountID);
    run.record.strPluginID = pluginID;

    IAbstractQueltManager* manager = Tamber::CSingleton<CInterfaceSet>::Instance()->GetIAbstractQueltManager();
    AbstractQueltAccountStruct account;
    if (!manager || manager->GetPluginID() != pluginID || !manager->GetQueltAccountStructByID(account, accountID))
    {
        Tamber::Error::SetLastError(0, kErrorQueltAccount);
        return run.Stop();
    }
    std::vector<AbstractQueltStruct> devices;
    if (!manager->GetQueltStructs(devices))
    {
        return run.Stop();
    }

    GroupSession::Begin();
    run.group = FindGroupByNameAndIsThirdParty(account.strAccountName, false);
    if (!run.group)
    {
        run.group = CreateGroup(account.strAccountName, false, static_cast<std::uint64_t>(-1));
        if (!run.group)
        {
            run.Stop();
            GroupSession::Commit();
            return false;
        }
    }
    run.record.strCreatedGroupName = account.strAccountName;
    for (const AbstractQueltStruct& device : devices)
    {
        if (!ImportQueltChannels(run, manager, device.uiDeviceID, true))
        {
            GroupSession::Commit();
            return false;
        }
    }
    AddToNotifyQueue(run.record);
    GroupSession::Commit();
    return true;
}

void CGroupManager::DeleteAllLogicalResourcesByDevice(Device::DeviceCategory category, unsigned int deviceID)
{
    SharedLock lock(*m_pLock);
    GroupSession::Begin();
    for (const auto& entry : m_mapGroups)
    {
        CGroup& group = *entry.second;
        std::vector<CameraRef> cameras;
        group.GetAllCameras(cameras);
        Sweep(
            cameras,
            [category, deviceID](const CCamera& camera)
            {
                return static_cast<int>(camera.GetDeviceCategoty()) == static_cast<int>(category) &&
                       camera.GetDeviceID() == deviceID;
            },
            [&group](unsigned int id) { group.DeleteCamera(id); });
    }
    GroupSession::Commit();
}

void CGroupManager::DeleteAllLogicalResourcesByDevice(const std::string& deviceGUID)
{
    SharedLock lock(*m_pLock);
    GroupSession::Begin();
    const auto ofDevice = [&deviceGUID](const auto& node) { return node.GetDeviceGUID() == deviceGUID; };
    for (const auto& entry : m_mapGroups)
    {
        CGroup& group = *entry.second;
        std::vector<CameraRef> cameras;
        group.GetAllCameras(cameras);
        Sweep(cameras, ofDevice, [&group](unsigned int id) { group.DeleteCamera(id); });
        std::vector<AlarmInputRef> inputs;
        group.GetAllAlarmInputs(inputs, true);
        Sweep(inputs, ofDevice, [&group](unsigned int id) { group.DeleteAlarmInput(id); });
        std::vector<RegionRef> regions;
        group.GetAllRegions(regions);
        Sweep(regions, ofDevice, [&group](unsigned int id) { group.DeleteRegion(id); });
        std::vector<DoorRef> doors;
        group.GetAllDoors(doors);
        Sweep(doors, ofDevice, [&group](unsigned int id) { group.DeleteDoor(id); });
        std::vector<ChannelControllerRef> controllers;
        group.GetAllChannelControllers(controllers);
        Sweep(controllers, ofDevice, [&group](unsigned int id) { group.DeleteChannelController(id); });
        std::vector<AlarmOutputRef> outputs;
        group.GetAllAlarmOutputs(outputs);
        Sweep(outputs, ofDevice, [&group](unsigned int id) { group.DeleteAlarmOutput(id); });
    }
    GroupSession::Commit();
}

void CGroupManager::RemoveSMSID(unsigned int smsID)
{
    SharedLock lock(*m_pLock);
    CameraSession::Begin();
    for (const auto& entry : m_mapGroups)
    {
        entry.second->RemoveSMSID(smsID);
    }
    CameraSession::Commit();
}

void CGroupManager::RemoveStorageServerID(const std::string& storageServerGUID)
{
    SharedLock lock(*m_pLock);
    CameraSession::Begin();
    for (const auto& entry : m_mapGroups)
    {
        entry.second->RemoveStorageServerID(storageServerGUID);
    }
    CameraSession::Commit();
}
} // namespace tessel
