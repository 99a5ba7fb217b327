#include "logical/Entity/DoorGroup.h"

#include "logical/Common/ConvertUtil.h"
#include "logical/CustomConfig.h"
#include "logical/Entity/DatabaseSession/ACSDoorNodeSession.h"
#include "logical/Entity/DestroyEntityTask.h"
#include "logical/Entity/DoorNode.h"
#include "logical/Entity/Group.h"
#include "logical/Entity/GroupManager.h"
#include "logical/Entity/GroupObserver.h"
#include "logical/Entity/NodeOrder.h"

#include <Tamber/Error.h>
#include <Tamber/MessageLoop.h>
#include <Tamber/Singleton.h>
#include <Tamber/StringUtil.h>

#include <boost/thread/locks.hpp>
#include <boost/thread/shared_mutex.hpp>

#include <algorithm>
#include <mutex>

namespace tessel
{
namespace
{
using SharedLock = boost::shared_lock<boost::shared_mutex>;
using ExclusiveLock = boost::unique_lock<boost::shared_mutex>;

constexpr std::uint64_t kAppend = static_cast<std::uint64_t>(-1);
constexpr int kErrorBadArgument = 3;
constexpr int kErrorTreeFull = 220;
constexpr int kErrorGroupFull = 221;
constexpr int kErrorAlreadyInGroup = 222;
constexpr int kErrorNoSuchNode = 223;
// The table could not give a new ID: its largest ID was unreadable, or the ID after it is in use here.
constexpr int kErrorNoNewID = 1;

bool Refuse(int code)
{
    Tamber::Error::SetLastError(0, code);
    return false;
}

// New IDs are the table's largest ID plus one. Groups create nodes on several threads at once, so the
// largest ID is read and its row written under this one mutex, taken after a container's lock.
std::mutex& TableIDMutex()
{
    static std::mutex mutex;
    return mutex;
}

std::string NameOf(const IAbstractACSDoor* element)
{
    return Tamber::StringUtil::StringEraseInvalidChar(element->GetDoorName() + "_" + element->GetDeviceName());
}

// From the node's stored values: the element copy may go with a concurrent delete.
void InsertRow(const CDoorNode& node, unsigned int groupId)
{
    ACSDoorNodeInfo row(node.GetID(), groupId, node.GetDoorName(), node.GetAbsDoorID(), node.GetAbsDoorGUID(),
                        node.GetPluginID());
    ACSDoorNodeSession::Insert(row);
}
} // namespace

CDoorGroup::CDoorGroup(CGroup* group) : m_pHostGroup(group), m_pLock(std::make_unique<boost::shared_mutex>()) {}

CDoorGroup::~CDoorGroup() = default;

void CDoorGroup::LoadFromDB()
{
    std::vector<ACSDoorNodeInfo> rows;
    ACSDoorNodeSession::Query(rows, m_pHostGroup->GetID());
    for (const ACSDoorNodeInfo& row : rows)
    {
        NodeRef node(new CDoorNode(row.uiID, FixedTextToStdString(row.szName), m_pHostGroup, row.uiAbsDoorID,
                                   FixedTextToStdString(row.szDoorGUID), FixedTextToStdString(row.szPID),
                                   static_cast<std::uint64_t>(static_cast<unsigned int>(row.iSequence))));
        if (m_mapNodes.emplace(row.uiID, node).second)
        {
            node->SetSequence(m_listNodes.size());
            m_listNodes.push_back(node);
        }
    }
}

bool CDoorGroup::HasEnoughSize() const
{
    std::uint64_t count = 0;
    {
        SharedLock lock(*m_pLock);
        count = m_mapNodes.size();
    }
    // The manager is asked without this container's lock: its lock comes first.
    if (count >= Tamber::CSingleton<CCustomConfig>::Instance()->GetMaxDoorCountOfGroup())
    {
        return Refuse(kErrorGroupFull);
    }
    if (Tamber::CSingleton<CGroupManager>::Instance()->IsDoorMaxCount())
    {
        return Refuse(kErrorTreeFull);
    }
    return true;
}

CDoorGroup::NodeRef CDoorGroup::CreateDoor(IAbstractACSDoor* element, std::uint64_t position)
{
    if (element == nullptr || !HasEnoughSize())
    {
        return nullptr;
    }
    std::unique_lock<std::mutex> idLock(TableIDMutex(), std::defer_lock);
    NodeRef node;
    std::uint64_t sequence = 0;
    {
        ExclusiveLock lock(*m_pLock);
        for (const auto& entry : m_mapNodes)
        {
            if (entry.second->MatchAbstractDoor(element))
            {
                Refuse(kErrorAlreadyInGroup);
                return nullptr;
            }
        }
        idLock.lock();
        unsigned int maxId = 0;
        if (!ACSDoorNodeSession::QueryMaxID(maxId) || m_mapNodes.count(maxId + 1) != 0)
        {
            Refuse(kErrorNoNewID);
            return nullptr;
        }
        const unsigned int id = maxId + 1;
        sequence = std::min<std::uint64_t>(position, m_listNodes.size());
        node = new CDoorNode(id, NameOf(element), m_pHostGroup, element, sequence);
        m_mapNodes.emplace(id, node);
        NodeOrder::InsertAt(m_listNodes, node, sequence);
    }
    InsertRow(*node, m_pHostGroup->GetID());
    idLock.unlock();
    Post(IGroupObserver::DOOR_ADDED, node->GetID(), sequence);
    return node;
}

bool CDoorGroup::CreateDoors(std::vector<unsigned int>& ids, const std::vector<IAbstractACSDoor*>& elements)
{
    // Entries already there keep their values.
    ids.resize(elements.size(), 0xFFFFFFFF);
    for (std::size_t i = 0; i < elements.size(); ++i)
    {
        if (elements[i] == nullptr)
        {
            continue;
        }
        NodeRef node = CreateDoor(elements[i], kAppend);
        if (node)
        {
            ids[i] = node->GetID();
        }
    }
    return true;
}

bool CDoorGroup::DeleteDoor(unsigned int id)
{
    NodeRef node;
    {
        ExclusiveLock lock(*m_pLock);
        node = NodeOrder::TakeOut(m_mapNodes, m_listNodes, id);
        if (!node)
        {
            return Refuse(kErrorNoSuchNode);
        }
    }
    DeleteDoorNTS(node);
    return true;
}

void CDoorGroup::DeleteDoorNTS(const NodeRef& node)
{
    const unsigned int id = node->GetID();
    node->Invalid();
    Tamber::CSingleton<Tamber::CMessageLoopForNotify>::Instance()->PostDelayTask(new CDestroyEntityTask(node.get()));
    ACSDoorNodeSession::Remove(id);
    Post(IGroupObserver::DOOR_REMOVED, id, kAppend);
}

bool CDoorGroup::DeleteAllDoors()
{
    ExclusiveLock lock(*m_pLock);
    m_listNodes.clear();
    for (const auto& entry : m_mapNodes)
    {
        DeleteDoorNTS(entry.second);
    }
    m_mapNodes.clear();
    return true;
}

CDoorGroup::NodeRef CDoorGroup::FindDoorByDoorID(unsigned int id) const
{
    SharedLock lock(*m_pLock);
    auto found = m_mapNodes.find(id);
    return found != m_mapNodes.end() ? found->second : nullptr;
}

CDoorGroup::NodeRef CDoorGroup::FindDoorByAbstractDoorGUID(std::string guid, const std::string& pluginId) const
{
    SharedLock lock(*m_pLock);
    for (const NodeRef& node : m_listNodes)
    {
        if (node->GetAbsDoorGUID() == guid && node->GetPluginID() == pluginId)
        {
            return node;
        }
    }
    return nullptr;
}

CDoorGroup::NodeRef CDoorGroup::FindDoorByAbstractDoorGUID(std::string guid) const
{
    SharedLock lock(*m_pLock);
    for (const NodeRef& node : m_listNodes)
    {
        if (node->GetAbsDoorGUID() == guid)
        {
            return node;
        }
    }
    return nullptr;
}

CDoorGroup::NodeRef CDoorGroup::FindDoorByAbstractDoorNTS(IAbstractACSDoor* element) const
{
    if (element == nullptr)
    {
        return nullptr;
    }
    for (const auto& entry : m_mapNodes)
    {
        if (entry.second->MatchAbstractDoor(element))
        {
            return entry.second;
        }
    }
    return nullptr;
}

bool CDoorGroup::FindDoorByAbastractDoorId(const NodeRef& node) const
{
    if (!node)
    {
        return false;
    }
    SharedLock lock(*m_pLock);
    const unsigned int id = node->GetDoorID();
    return std::any_of(m_listNodes.begin(), m_listNodes.end(),
                       [id](const NodeRef& candidate) { return candidate->GetDoorID() == id; });
}

bool CDoorGroup::GetAllDoors(std::vector<NodeRef>& nodes) const
{
    nodes.clear();
    SharedLock lock(*m_pLock);
    nodes.assign(m_listNodes.begin(), m_listNodes.end());
    return true;
}

std::uint64_t CDoorGroup::GetCurrentDoorCount() const
{
    SharedLock lock(*m_pLock);
    return m_mapNodes.size();
}

CDoorGroup::NodeRef CDoorGroup::DetachDoorNode(unsigned int id)
{
    NodeRef node;
    {
        ExclusiveLock lock(*m_pLock);
        node = NodeOrder::TakeOut(m_mapNodes, m_listNodes, id);
        if (!node)
        {
            return nullptr;
        }
    }
    Post(IGroupObserver::DOOR_REMOVED, id, kAppend);
    return node;
}

bool CDoorGroup::AttachDoorNode(const NodeRef& node, std::uint64_t position)
{
    if (!node)
    {
        return Refuse(kErrorBadArgument);
    }
    std::uint64_t sequence = 0;
    {
        ExclusiveLock lock(*m_pLock);
        if (!m_mapNodes.emplace(node->GetID(), node).second)
        {
            return Refuse(kErrorAlreadyInGroup);
        }
        sequence = NodeOrder::InsertAt(m_listNodes, node, position);
    }
    node->SetGroup(m_pHostGroup);
    Post(IGroupObserver::DOOR_ADDED, node->GetID(), sequence);
    return true;
}

bool CDoorGroup::ChangeDoorNodeOrder(unsigned int id, std::uint64_t position)
{
    ExclusiveLock lock(*m_pLock);
    auto found = std::find_if(m_listNodes.begin(), m_listNodes.end(),
                              [id](const NodeRef& node) { return node->GetDoorID() == id; });
    if (found == m_listNodes.end())
    {
        return Refuse(kErrorNoSuchNode);
    }
    if ((*found)->GetSequence() == position)
    {
        return true;
    }
    const std::uint64_t at = NodeOrder::MoveTo(m_listNodes, found, position);
    Post(IGroupObserver::DOOR_MOVED, id, at);
    NodeOrder::RenumberFrom(m_listNodes, 0);
    return true;
}

void CDoorGroup::DetachAllAbstractDoors()
{
    ExclusiveLock lock(*m_pLock);
    for (const auto& entry : m_mapNodes)
    {
        entry.second->Invalid();
    }
    m_mapNodes.clear();
    m_listNodes.clear();
}

void CDoorGroup::SaveOrders() const
{
    SharedLock lock(*m_pLock);
    for (const NodeRef& node : m_listNodes)
    {
        node->SaveSequence();
    }
}

void CDoorGroup::Post(int kind, unsigned int id, std::uint64_t sequence) const
{
    IGroupObserver::Param param;
    param.uiGroupID = m_pHostGroup->GetID();
    param.iType = kind;
    param.uiElementID = id;
    param.ullSequence = sequence;
    m_pHostGroup->AddToNotifyQueue(param);
}
} // namespace tessel
