#include "logical/Entity/AlarmInputGroup.h"

#include "logical/Common/ConvertUtil.h"
#include "logical/CustomConfig.h"
#include "logical/Entity/AlarmInputNode.h"
#include "logical/Entity/DatabaseSession/AlarmInputNodeSession.h"
#include "logical/Entity/DestroyEntityTask.h"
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
constexpr int kErrorTreeFull = 202;
constexpr int kErrorAlreadyInGroup = 205;
constexpr int kErrorNoSuchNode = 208;
constexpr int kErrorGroupFull = 213;
// The table could not give a new ID: its largest ID was unreadable, or the ID after it is in use here.
constexpr int kErrorNoNewID = 1;
// Type of the inputs that ordinary listings leave out.
constexpr int kUnlistedType = 4;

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

std::string NameOf(const IAbstractAlarmInput* element)
{
    return Tamber::StringUtil::StringEraseInvalidChar(element->GetAlarmInputName() + "_" + element->GetDeviceName());
}

// From the node's stored values: the element copy may go with a concurrent delete.
void InsertRow(const CAlarmInputNode& node, unsigned int groupId)
{
    AlarmInputNodeInfo row(node.GetID(), groupId, node.GetAlarmInputName(), node.GetAbstractAlarmInputID(),
                           node.GetPluginID(), node.GetAbsAlarmInputGUID());
    AlarmInputNodeSession::Insert(row);
}
} // namespace

CAlarmInputGroup::CAlarmInputGroup(CGroup* group)
    : m_pHostGroup(group), m_pLock(std::make_unique<boost::shared_mutex>())
{
}

CAlarmInputGroup::~CAlarmInputGroup() = default;

void CAlarmInputGroup::LoadFromDB()
{
    std::vector<AlarmInputNodeInfo> rows;
    AlarmInputNodeSession::Query(rows, m_pHostGroup->GetID());
    for (const AlarmInputNodeInfo& row : rows)
    {
        NodeRef node(new CAlarmInputNode(row.uiID, FixedTextToStdString(row.szName), m_pHostGroup,
                                         row.uiAbsAlarmInputID, FixedTextToStdString(row.szPID),
                                         static_cast<std::uint64_t>(static_cast<unsigned int>(row.iSequence)),
                                         FixedTextToStdString(row.szAlarmInputGUID)));
        if (m_mapNodes.emplace(row.uiID, node).second)
        {
            node->SetSequence(m_listNodes.size());
            m_listNodes.push_back(node);
        }
    }
}

bool CAlarmInputGroup::HasEnoughSize() const
{
    std::uint64_t count = 0;
    {
        SharedLock lock(*m_pLock);
        count = m_mapNodes.size();
    }
    // The manager is asked without this container's lock: its lock comes first.
    if (count >= Tamber::CSingleton<CCustomConfig>::Instance()->GetMaxAlarmInputCountOfGroup())
    {
        return Refuse(kErrorGroupFull);
    }
    if (Tamber::CSingleton<CGroupManager>::Instance()->IsAlarmInputMaxCount())
    {
        return Refuse(kErrorTreeFull);
    }
    return true;
}

CAlarmInputGroup::NodeRef CAlarmInputGroup::CreateAlarmInput(IAbstractAlarmInput* element, std::uint64_t position)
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
            if (entry.second->MatchAbstractAlarmInput(element))
            {
                Refuse(kErrorAlreadyInGroup);
                return nullptr;
            }
        }
        idLock.lock();
        unsigned int maxId = 0;
        if (!AlarmInputNodeSession::QueryMaxID(maxId) || m_mapNodes.count(maxId + 1) != 0)
        {
            Refuse(kErrorNoNewID);
            return nullptr;
        }
        const unsigned int id = maxId + 1;
        sequence = std::min<std::uint64_t>(position, m_listNodes.size());
        node = new CAlarmInputNode(id, NameOf(element), m_pHostGroup, element, sequence);
        m_mapNodes.emplace(id, node);
        NodeOrder::InsertAt(m_listNodes, node, sequence);
    }
    InsertRow(*node, m_pHostGroup->GetID());
    idLock.unlock();
    Post(IGroupObserver::ALARM_INPUT_ADDED, node->GetID(), sequence);
    return node;
}

bool CAlarmInputGroup::CreateAlarmInputs(std::vector<unsigned int>& ids,
                                         const std::vector<IAbstractAlarmInput*>& elements)
{
    ids.assign(elements.size(), 0xFFFFFFFF);
    for (std::size_t i = 0; i < elements.size(); ++i)
    {
        if (elements[i] == nullptr)
        {
            continue;
        }
        NodeRef node = CreateAlarmInput(elements[i], kAppend);
        if (node)
        {
            ids[i] = node->GetID();
        }
    }
    return true;
}

bool CAlarmInputGroup::CreateAlarmInputByOrder(std::vector<IAbstractAlarmInput*>& existing,
                                               const std::vector<IAbstractAlarmInput*>& ordered)
{
    existing.clear();
    ExclusiveLock lock(*m_pLock);
    std::lock_guard<std::mutex> idLock(TableIDMutex());
    AlarmInputNodeSession::Begin();
    unsigned int nextId = 0;
    const bool haveMaxId = AlarmInputNodeSession::QueryMaxID(nextId);
    std::list<NodeRef> newOrder;
    bool stopped = false;
    for (IAbstractAlarmInput* element : ordered)
    {
        if (element == nullptr)
        {
            continue;
        }
        if (stopped)
        {
            existing.push_back(element);
            continue;
        }
        const unsigned int absId = element->GetAlarmInputID();
        auto found = std::find_if(m_listNodes.begin(), m_listNodes.end(),
                                  [absId](const NodeRef& node) { return node->GetAbstractAlarmInputID() == absId; });
        if (found != m_listNodes.end())
        {
            newOrder.splice(newOrder.end(), m_listNodes, found);
            existing.push_back(element);
            continue;
        }
        if (!haveMaxId || m_mapNodes.count(nextId + 1) != 0)
        {
            // Map and list stay equal: this element and the rest go back, the nodes not reached stay.
            Refuse(kErrorNoNewID);
            existing.push_back(element);
            stopped = true;
            continue;
        }
        ++nextId;
        NodeRef node(new CAlarmInputNode(nextId, NameOf(element), m_pHostGroup, element, kAppend));
        m_mapNodes.emplace(nextId, node);
        newOrder.push_back(node);
        InsertRow(*node, m_pHostGroup->GetID());
        Post(IGroupObserver::ALARM_INPUT_ADDED, nextId, kAppend);
    }
    // Nodes that no element reached keep their order behind the listed ones.
    newOrder.splice(newOrder.end(), m_listNodes);
    m_listNodes.swap(newOrder);
    NodeOrder::RenumberFrom(m_listNodes, 0);
    AlarmInputNodeSession::Commit();
    return !stopped;
}

bool CAlarmInputGroup::DeleteAlarmInput(unsigned int id)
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
    DeleteAlarmInputNTS(node);
    return true;
}

void CAlarmInputGroup::DeleteAlarmInputNTS(const NodeRef& node)
{
    const unsigned int id = node->GetID();
    node->Invalid();
    Tamber::CSingleton<Tamber::CMessageLoopForNotify>::Instance()->PostDelayTask(new CDestroyEntityTask(node.get()));
    AlarmInputNodeSession::Remove(id);
    Post(IGroupObserver::ALARM_INPUT_REMOVED, id, kAppend);
}

bool CAlarmInputGroup::DeleteAllAlarmInputs()
{
    ExclusiveLock lock(*m_pLock);
    m_listNodes.clear();
    for (const auto& entry : m_mapNodes)
    {
        DeleteAlarmInputNTS(entry.second);
    }
    m_mapNodes.clear();
    return true;
}

CAlarmInputGroup::NodeRef CAlarmInputGroup::FindAlarmInputByID(unsigned int id) const
{
    SharedLock lock(*m_pLock);
    auto found = m_mapNodes.find(id);
    return found != m_mapNodes.end() ? found->second : nullptr;
}

CAlarmInputGroup::NodeRef CAlarmInputGroup::FindAlarmInputByAbsIAlarmInputGUID(std::string guid,
                                                                               const std::string& pluginId) const
{
    SharedLock lock(*m_pLock);
    for (const NodeRef& node : m_listNodes)
    {
        if (node->GetAbsAlarmInputGUID() == guid && node->GetPluginID() == pluginId)
        {
            return node;
        }
    }
    return nullptr;
}

CAlarmInputGroup::NodeRef CAlarmInputGroup::FindAlarmInputNodeByAbsAlarmInputGUID(std::string guid) const
{
    SharedLock lock(*m_pLock);
    for (const auto& entry : m_mapNodes)
    {
        if (entry.second->GetAbsAlarmInputGUID() == guid)
        {
            return entry.second;
        }
    }
    return nullptr;
}

CAlarmInputGroup::NodeRef CAlarmInputGroup::FindAlarmInputByAbstractAlarmInputNTS(IAbstractAlarmInput* element) const
{
    if (element == nullptr)
    {
        return nullptr;
    }
    for (const auto& entry : m_mapNodes)
    {
        if (entry.second->MatchAbstractAlarmInput(element))
        {
            return entry.second;
        }
    }
    return nullptr;
}

bool CAlarmInputGroup::GetAllAlarmInputs(std::vector<NodeRef>& nodes, bool all) const
{
    nodes.clear();
    SharedLock lock(*m_pLock);
    for (const NodeRef& node : m_listNodes)
    {
        if (all || node->GetAlarmInputType() != kUnlistedType)
        {
            nodes.push_back(node);
        }
    }
    return true;
}

std::uint64_t CAlarmInputGroup::GetCurrentAlarmInputCount() const
{
    SharedLock lock(*m_pLock);
    return m_mapNodes.size();
}

CAlarmInputGroup::NodeRef CAlarmInputGroup::DetachAlarmInputNode(unsigned int id)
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
    Post(IGroupObserver::ALARM_INPUT_REMOVED, id, kAppend);
    return node;
}

bool CAlarmInputGroup::AttachAlarmInputNode(const NodeRef& node, std::uint64_t position)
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
    Post(IGroupObserver::ALARM_INPUT_ADDED, node->GetID(), sequence);
    return true;
}

bool CAlarmInputGroup::ChangeAlarmInputNodeOrder(unsigned int id, std::uint64_t position)
{
    ExclusiveLock lock(*m_pLock);
    auto found = NodeOrder::FindInList(m_listNodes, id);
    if (found == m_listNodes.end())
    {
        return Refuse(kErrorNoSuchNode);
    }
    if ((*found)->GetSequence() == position)
    {
        return true;
    }
    const std::uint64_t at = NodeOrder::MoveTo(m_listNodes, found, position);
    Post(IGroupObserver::ALARM_INPUT_MOVED, id, at);
    NodeOrder::RenumberFrom(m_listNodes, 0);
    return true;
}

void CAlarmInputGroup::DetachAllAbstractAlarmInputs()
{
    ExclusiveLock lock(*m_pLock);
    for (const auto& entry : m_mapNodes)
    {
        entry.second->Invalid();
    }
    m_mapNodes.clear();
    m_listNodes.clear();
}

void CAlarmInputGroup::SaveOrders() const
{
    SharedLock lock(*m_pLock);
    for (const NodeRef& node : m_listNodes)
    {
        node->SaveSequence();
    }
}

void CAlarmInputGroup::Post(int kind, unsigned int id, std::uint64_t sequence) const
{
    IGroupObserver::Param param;
    param.uiGroupID = m_pHostGroup->GetID();
    param.iType = kind;
    param.uiAlarmInputID = id;
    param.ullSequence = sequence;
    m_pHostGroup->AddToNotifyQueue(param);
}
} // namespace tessel
