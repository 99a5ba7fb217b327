#include "logical/Entity/RegionGroup.h"

#include "logical/Common/ConvertUtil.h"
#include "logical/CustomConfig.h"
#include "logical/Entity/DatabaseSession/RegionNodeSession.h"
#include "logical/Entity/DestroyEntityTask.h"
#include "logical/Entity/Group.h"
#include "logical/Entity/GroupManager.h"
#include "logical/Entity/GroupObserver.h"
#include "logical/Entity/NodeOrder.h"
#include "logical/Entity/RegionNode.h"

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
constexpr int kErrorTreeFull = 216;
constexpr int kErrorGroupFull = 217;
constexpr int kErrorAlreadyInGroup = 218;
constexpr int kErrorNoSuchNode = 219;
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

std::string NameOf(const IAbstractRegion* element)
{
    return Tamber::StringUtil::StringEraseInvalidChar(element->GetRegionName() + "_" + element->GetDeviceName());
}

// From the node's stored values: the element copy may go with a concurrent delete.
void InsertRow(const CRegionNode& node, unsigned int groupId)
{
    // The row keeps the record's Sequence, -1, until the orders are saved.
    RegionNodeInfo row(node.GetID(), groupId, node.GetRegionName(), node.GetAbsRegionID(), node.GetPluginID(),
                       node.GetAbsRegionGUID());
    RegionNodeSession::Insert(row);
}
} // namespace

CRegionGroup::CRegionGroup(CGroup* group) : m_pHostGroup(group), m_pLock(std::make_unique<boost::shared_mutex>()) {}

CRegionGroup::~CRegionGroup() = default;

void CRegionGroup::LoadFromDB()
{
    std::vector<RegionNodeInfo> rows;
    RegionNodeSession::Query(rows, m_pHostGroup->GetID());
    for (const RegionNodeInfo& row : rows)
    {
        NodeRef node(new CRegionNode(row.uiID, FixedTextToStdString(row.szName), m_pHostGroup, row.uiAbsRegionID,
                                     FixedTextToStdString(row.szPID),
                                     static_cast<std::uint64_t>(static_cast<unsigned int>(row.iSequence)),
                                     FixedTextToStdString(row.szRegionGUID)));
        if (m_mapNodes.emplace(row.uiID, node).second)
        {
            node->SetSequence(m_listNodes.size());
            m_listNodes.push_back(node);
        }
    }
}

bool CRegionGroup::HasEnoughSize() const
{
    std::uint64_t count = 0;
    {
        SharedLock lock(*m_pLock);
        count = m_mapNodes.size();
    }
    // The manager is asked without this container's lock: its lock comes first.
    if (count >= Tamber::CSingleton<CCustomConfig>::Instance()->GetMaxRegionCountOfGroup())
    {
        return Refuse(kErrorGroupFull);
    }
    if (Tamber::CSingleton<CGroupManager>::Instance()->IsRegionInputMaxCount())
    {
        return Refuse(kErrorTreeFull);
    }
    return true;
}

CRegionGroup::NodeRef CRegionGroup::CreateRegion(IAbstractRegion* element, std::uint64_t position)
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
            if (entry.second->MatchAbstractRegion(element))
            {
                Refuse(kErrorAlreadyInGroup);
                return nullptr;
            }
        }
        idLock.lock();
        unsigned int maxId = 0;
        if (!RegionNodeSession::QueryMaxID(maxId) || m_mapNodes.count(maxId + 1) != 0)
        {
            Refuse(kErrorNoNewID);
            return nullptr;
        }
        const unsigned int id = maxId + 1;
        sequence = std::min<std::uint64_t>(position, m_listNodes.size());
        node = new CRegionNode(id, NameOf(element), m_pHostGroup, element, sequence);
        m_mapNodes.emplace(id, node);
        NodeOrder::InsertAt(m_listNodes, node, sequence);
    }
    InsertRow(*node, m_pHostGroup->GetID());
    idLock.unlock();
    Post(IGroupObserver::REGION_ADDED, node->GetID(), sequence);
    return node;
}

bool CRegionGroup::CreateRegions(std::vector<unsigned int>& ids, const std::vector<IAbstractRegion*>& elements)
{
    ids.assign(elements.size(), 0xFFFFFFFF);
    for (std::size_t i = 0; i < elements.size(); ++i)
    {
        if (elements[i] == nullptr)
        {
            continue;
        }
        NodeRef node = CreateRegion(elements[i], kAppend);
        if (node)
        {
            ids[i] = node->GetID();
        }
    }
    return true;
}

bool CRegionGroup::DeleteRegion(unsigned int id)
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
    DeleteRegionNTS(node);
    return true;
}

void CRegionGroup::DeleteRegionNTS(const NodeRef& node)
{
    const unsigned int id = node->GetID();
    node->Invalid();
    Tamber::CSingleton<Tamber::CMessageLoopForNotify>::Instance()->PostDelayTask(new CDestroyEntityTask(node.get()));
    RegionNodeSession::Remove(id);
    Post(IGroupObserver::REGION_REMOVED, id, kAppend);
}

bool CRegionGroup::DeleteAllRegions()
{
    ExclusiveLock lock(*m_pLock);
    m_listNodes.clear();
    for (const auto& entry : m_mapNodes)
    {
        DeleteRegionNTS(entry.second);
    }
    m_mapNodes.clear();
    return true;
}

CRegionGroup::NodeRef CRegionGroup::FindRegionByRegionID(unsigned int id) const
{
    SharedLock lock(*m_pLock);
    auto found = m_mapNodes.find(id);
    return found != m_mapNodes.end() ? found->second : nullptr;
}

CRegionGroup::NodeRef CRegionGroup::FindRegionByAbstractRegionGUID(std::string guid, const std::string& pluginId) const
{
    SharedLock lock(*m_pLock);
    for (const NodeRef& node : m_listNodes)
    {
        if (node->GetAbsRegionGUID() == guid && node->GetPluginID() == pluginId)
        {
            return node;
        }
    }
    return nullptr;
}

CRegionGroup::NodeRef CRegionGroup::FindRegionByAbstractRegionGUID(std::string guid) const
{
    SharedLock lock(*m_pLock);
    for (const NodeRef& node : m_listNodes)
    {
        if (node->GetAbsRegionGUID() == guid)
        {
            return node;
        }
    }
    return nullptr;
}

CRegionGroup::NodeRef CRegionGroup::FindRegionByAbstractRegionNTS(IAbstractRegion* element) const
{
    if (element == nullptr)
    {
        return nullptr;
    }
    for (const auto& entry : m_mapNodes)
    {
        if (entry.second->MatchAbstractRegion(element))
        {
            return entry.second;
        }
    }
    return nullptr;
}

bool CRegionGroup::FindRegionByAbastractRegionId(const NodeRef& node) const
{
    if (!node)
    {
        return false;
    }
    SharedLock lock(*m_pLock);
    const unsigned int id = node->GetRegionID();
    return std::any_of(m_listNodes.begin(), m_listNodes.end(),
                       [id](const NodeRef& candidate) { return candidate->GetRegionID() == id; });
}

bool CRegionGroup::GetAllRegions(std::vector<NodeRef>& nodes) const
{
    nodes.clear();
    SharedLock lock(*m_pLock);
    nodes.assign(m_listNodes.begin(), m_listNodes.end());
    return true;
}

std::uint64_t CRegionGroup::GetCurrentRegionCount() const
{
    SharedLock lock(*m_pLock);
    return m_mapNodes.size();
}

CRegionGroup::NodeRef CRegionGroup::DetachRegionNode(unsigned int id)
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
    Post(IGroupObserver::REGION_REMOVED, id, kAppend);
    return node;
}

bool CRegionGroup::AttachRegionNode(const NodeRef& node, std::uint64_t position)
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
    Post(IGroupObserver::REGION_ADDED, node->GetID(), sequence);
    return true;
}

bool CRegionGroup::ChangeRegionNodeOrder(unsigned int id, std::uint64_t position)
{
    ExclusiveLock lock(*m_pLock);
    auto found = std::find_if(m_listNodes.begin(), m_listNodes.end(),
                              [id](const NodeRef& node) { return node->GetRegionID() == id; });
    if (found == m_listNodes.end())
    {
        return Refuse(kErrorNoSuchNode);
    }
    if ((*found)->GetSequence() == position)
    {
        return true;
    }
    const std::uint64_t at = NodeOrder::MoveTo(m_listNodes, found, position);
    Post(IGroupObserver::REGION_MOVED, id, at);
    NodeOrder::RenumberFrom(m_listNodes, 0);
    return true;
}

void CRegionGroup::DetachAllAbstractRegions()
{
    ExclusiveLock lock(*m_pLock);
    for (const auto& entry : m_mapNodes)
    {
        entry.second->Invalid();
    }
    m_mapNodes.clear();
    m_listNodes.clear();
}

void CRegionGroup::SaveOrders() const
{
    SharedLock lock(*m_pLock);
    for (const NodeRef& node : m_listNodes)
    {
        node->SaveSequence();
    }
}

void CRegionGroup::Post(int kind, unsigned int id, std::uint64_t sequence) const
{
    IGroupObserver::Param param;
    param.uiGroupID = m_pHostGroup->GetID();
    param.iType = kind;
    param.uiElementID = id;
    param.ullSequence = sequence;
    m_pHostGroup->AddToNotifyQueue(param);
}
} // namespace tessel
