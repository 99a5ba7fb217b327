#include "logical/Entity/AlarmOutputGroup.h"

#include "logical/Common/ConvertUtil.h"
#include "logical/CustomConfig.h"
#include "logical/Entity/AlarmOutputNode.h"
#include "logical/Entity/DatabaseSession/AlarmOutputNodeSession.h"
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
constexpr int kErrorTreeFull = 224;
constexpr int kErrorGroupFull = 225;
constexpr int kErrorAlreadyInGroup = 226;
constexpr int kErrorNoSuchNode = 227;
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

std::string NameOf(const IAbstractAlarmOutput* element)
{
    return Tamber::StringUtil::StringEraseInvalidChar(element->GetAlarmOutputName() + "_" + element->GetDeviceName());
}

// From the node's stored values: the element copy may go with a concurrent delete.
void InsertRow(const CAlarmOutputNode& node, unsigned int groupId)
{
    AlarmOutputNodeInfo row(node.GetID(), groupId, node.GetAlarmOutputName(), node.GetAbsAlarmOutputID(),
                            node.GetAbsAlarmOutputGUID(), node.GetPluginID());
    AlarmOutputNodeSession::Insert(row);
}
} // namespace

CAlarmOutputGroup::CAlarmOutputGroup(CGroup* group)
    : m_pHostGroup(group), m_pLock(std::make_unique<boost::shared_mutex>())
{
}

CAlarmOutputGroup::~CAlarmOutputGroup() = default;

void CAlarmOutputGroup::LoadFromDB()
{
    std::vector<AlarmOutputNodeInfo> rows;
    AlarmOutputNodeSession::Query(rows, m_pHostGroup->GetID());
    for (const AlarmOutputNodeInfo& row : rows)
    {
        NodeRef node(new CAlarmOutputNode(row.uiID, FixedTextToStdString(row.szName), m_pHostGroup,
                                          row.uiAbsAlarmOutputID, FixedTextToStdString(row.szAlarmOutputGUID),
                                          FixedTextToStdString(row.szPID),
                                          static_cast<std::uint64_t>(static_cast<unsigned int>(row.iSequence))));
        if (m_mapNodes.emplace(row.uiID, node).second)
        {
            node->SetSequence(m_listNodes.size());
            m_listNodes.push_back(node);
        }
    }
}

bool CAlarmOutputGroup::HasEnoughSize() const
{
    std::uint64_t count = 0;
    {
        SharedLock lock(*m_pLock);
        count = m_mapNodes.size();
    }
    // The manager is asked without this container's lock: its lock comes first.
    if (count >= Tamber::CSingleton<CCustomConfig>::Instance()->GetMaxAlarmOutputCountOfGroup())
    {
        return Refuse(kErrorGroupFull);
    }
    if (Tamber::CSingleton<CGroupManager>::Instance()->IsAlarmOutputMaxCount())
    {
        return Refuse(kErrorTreeFull);
    }
    return true;
}

CAlarmOutputGroup::NodeRef CAlarmOutputGroup::CreateAlarmOutput(IAbstractAlarmOutput* element, std::uint64_t position)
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
            if (entry.second->MatchAbstractAlarmOutput(element))
            {
                Refuse(kErrorAlreadyInGroup);
                return nullptr;
            }
        }
        idLock.lock();
        unsigned int maxId = 0;
        if (!AlarmOutputNodeSession::QueryMaxID(maxId) || m_mapNodes.count(maxId + 1) != 0)
        {
            Refuse(kErrorNoNewID);
            return nullptr;
        }
        const unsigned int id = maxId + 1;
        sequence = std::min<std::uint64_t>(position, m_listNodes.size());
        node = new CAlarmOutputNode(id, NameOf(element), m_pHostGroup, element, sequence);
        m_mapNodes.emplace(id, node);
        NodeOrder::InsertAt(m_listNodes, node, sequence);
    }
    InsertRow(*node, m_pHostGroup->GetID());
    idLock.unlock();
    Post(IGroupObserver::ALARM_OUTPUT_ADDED, node->GetID(), sequence);
    return node;
}

bool CAlarmOutputGroup::CreateAlarmOutputs(std::vector<unsigned int>& ids,
                                           const std::vector<IAbstractAlarmOutput*>& elements)
{
    ids.assign(elements.size(), 0xFFFFFFFF);
    for (std::size_t i = 0; i < elements.size(); ++i)
    {
        if (elements[i] == nullptr)
        {
            continue;
        }
        NodeRef node = CreateAlarmOutput(elements[i], kAppend);
        if (node)
        {
            ids[i] = node->GetID();
        }
    }
    return true;
}

bool CAlarmOutputGroup::DeleteAlarmOutput(unsigned int id)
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
    DeleteAlarmOutputNTS(node);
    return true;
}

void CAlarmOutputGroup::DeleteAlarmOutputNTS(const NodeRef& node)
{
    const unsigned int id = node->GetID();
    node->Invalid();
    Tamber::CSingleton<Tamber::CMessageLoopForNotify>::Instance()->PostDelayTask(new CDestroyEntityTask(node.get()));
    AlarmOutputNodeSession::Remove(id);
    Post(IGroupObserver::ALARM_OUTPUT_REMOVED, id, kAppend);
}

bool CAlarmOutputGroup::DeleteAllAlarmOutputs()
{
    ExclusiveLock lock(*m_pLock);
    m_listNodes.clear();
    for (const auto& entry : m_mapNodes)
    {
        DeleteAlarmOutputNTS(entry.second);
    }
    m_mapNodes.clear();
    return true;
}

CAlarmOutputGroup::NodeRef CAlarmOutputGroup::FindAlarmOutputByAlarmOutputID(unsigned int id) const
{
    SharedLock lock(*m_pLock);
    auto found = m_mapNodes.find(id);
    return found != m_mapNodes.end() ? found->second : nullptr;
}

CAlarmOutputGroup::NodeRef
CAlarmOutputGroup::FindAlarmOutputByAbstractAlarmOutputGUID(std::string guid, const std::string& pluginId) const
{
    SharedLock lock(*m_pLock);
    for (const NodeRef& node : m_listNodes)
    {
        if (node->GetAbsAlarmOutputGUID() == guid && node->GetPluginID() == pluginId)
        {
            return node;
        }
    }
    return nullptr;
}

CAlarmOutputGroup::NodeRef CAlarmOutputGroup::FindAlarmOutputByAbstractAlarmOutputGUID(std::string guid) const
{
    SharedLock lock(*m_pLock);
    for (const NodeRef& node : m_listNodes)
    {
        if (node->GetAbsAlarmOutputGUID() == guid)
        {
            return node;
        }
    }
    return nullptr;
}

CAlarmOutputGroup::NodeRef
CAlarmOutputGroup::FindAlarmOutputByAbstractAlarmOutputNTS(IAbstractAlarmOutput* element) const
{
    if (element == nullptr)
    {
        return nullptr;
    }
    for (const auto& entry : m_mapNodes)
    {
        if (entry.second->MatchAbstractAlarmOutput(element))
        {
            return entry.second;
        }
    }
    return nullptr;
}

bool CAlarmOutputGroup::FindAlarmOutputByAbastractAlarmOutputId(const NodeRef& node) const
{
    if (!node)
    {
        return false;
    }
    SharedLock lock(*m_pLock);
    const unsigned int id = node->GetAlarmOutputID();
    return std::any_of(m_listNodes.begin(), m_listNodes.end(),
                       [id](const NodeRef& candidate) { return candidate->GetAlarmOutputID() == id; });
}

bool CAlarmOutputGroup::GetAllAlarmOutputs(std::vector<NodeRef>& nodes) const
{
    nodes.clear();
    SharedLock lock(*m_pLock);
    nodes.assign(m_listNodes.begin(), m_listNodes.end());
    return true;
}

std::uint64_t CAlarmOutputGroup::GetCurrentAlarmOutputCount() const
{
    SharedLock lock(*m_pLock);
    return m_mapNodes.size();
}

CAlarmOutputGroup::NodeRef CAlarmOutputGroup::DetachAlarmOutputNode(unsigned int id)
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
    Post(IGroupObserver::ALARM_OUTPUT_REMOVED, id, kAppend);
    return node;
}

bool CAlarmOutputGroup::AttachAlarmOutputNode(const NodeRef& node, std::uint64_t position)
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
    Post(IGroupObserver::ALARM_OUTPUT_ADDED, node->GetID(), sequence);
    return true;
}

bool CAlarmOutputGroup::ChangeAlarmOutputNodeOrder(unsigned int id, std::uint64_t position)
{
    ExclusiveLock lock(*m_pLock);
    auto found = std::find_if(m_listNodes.begin(), m_listNodes.end(),
                              [id](const NodeRef& node) { return node->GetAlarmOutputID() == id; });
    if (found == m_listNodes.end())
    {
        return Refuse(kErrorNoSuchNode);
    }
    if ((*found)->GetSequence() == position)
    {
        return true;
    }
    const std::uint64_t at = NodeOrder::MoveTo(m_listNodes, found, position);
    Post(IGroupObserver::ALARM_OUTPUT_MOVED, id, at);
    NodeOrder::RenumberFrom(m_listNodes, 0);
    return true;
}

void CAlarmOutputGroup::DetachAllAbstractAlarmOutputs()
{
    ExclusiveLock lock(*m_pLock);
    for (const auto& entry : m_mapNodes)
    {
        entry.second->Invalid();
    }
    m_mapNodes.clear();
    m_listNodes.clear();
}

void CAlarmOutputGroup::SaveOrders() const
{
    SharedLock lock(*m_pLock);
    for (const NodeRef& node : m_listNodes)
    {
        node->SaveSequence();
    }
}

void CAlarmOutputGroup::Post(int kind, unsigned int id, std::uint64_t sequence) const
{
    IGroupObserver::Param param;
    param.uiGroupID = m_pHostGroup->GetID();
    param.iType = kind;
    param.uiElementID = id;
    param.ullSequence = sequence;
    m_pHostGroup->AddToNotifyQueue(param);
}
} // namespace tessel
