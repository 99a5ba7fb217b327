#include "logical/Entity/ChannelControllerGroup.h"

#include "logical/Common/ConvertUtil.h"
#include "logical/CustomConfig.h"
#include "logical/Entity/ChannelControllerNode.h"
#include "logical/Entity/DatabaseSession/ChannelControllerNodeSession.h"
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

std::string NameOf(const IAbstractController* element)
{
    return Tamber::StringUtil::StringEraseInvalidChar(element->GetControllerName() + "_" + element->GetDeviceName());
}

// From the node's stored values: the element copy may go with a concurrent delete.
void InsertRow(const CChannelControllerNode& node, unsigned int groupId)
{
    ChannelControllerNodeInfo row(node.GetID(), groupId, node.GetChannelControllerName(), node.GetAbsControllerID(),
                                  node.GetAbsControllerGUID(), node.GetPluginID());
    ChannelControllerNodeSession::Insert(row);
}
} // namespace

CChannelControllerGroup::CChannelControllerGroup(CGroup* group)
    : m_pHostGroup(group), m_pLock(std::make_unique<boost::shared_mutex>())
{
}

CChannelControllerGroup::~CChannelControllerGroup() = default;

void CChannelControllerGroup::LoadFromDB()
{
    std::vector<ChannelControllerNodeInfo> rows;
    ChannelControllerNodeSession::Query(rows, m_pHostGroup->GetID());
    for (const ChannelControllerNodeInfo& row : rows)
    {
        NodeRef node(new CChannelControllerNode(row.uiID, FixedTextToStdString(row.szName), m_pHostGroup,
                                                row.uiAbsControllerID, FixedTextToStdString(row.szControllerGUID),
                                                FixedTextToStdString(row.szPID),
                                                static_cast<std::uint64_t>(static_cast<unsigned int>(row.iSequence))));
        if (m_mapNodes.emplace(row.uiID, node).second)
        {
            node->SetSequence(m_listNodes.size());
            m_listNodes.push_back(node);
        }
    }
}

bool CChannelControllerGroup::HasEnoughSize() const
{
    std::uint64_t count = 0;
    {
        SharedLock lock(*m_pLock);
        count = m_mapNodes.size();
    }
    // The manager is asked without this container's lock: its lock comes first.
    if (count >= Tamber::CSingleton<CCustomConfig>::Instance()->GetMaxChannelControllerOfGroup())
    {
        return Refuse(kErrorGroupFull);
    }
    if (Tamber::CSingleton<CGroupManager>::Instance()->IsChannelControllerMaxCount())
    {
        return Refuse(kErrorTreeFull);
    }
    return true;
}

CChannelControllerGroup::NodeRef CChannelControllerGroup::CreateChannelController(IAbstractController* element,
                                                                                  std::uint64_t position)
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
            if (entry.second->MatchAbstractController(element))
            {
                Refuse(kErrorAlreadyInGroup);
                return nullptr;
            }
        }
        idLock.lock();
        unsigned int maxId = 0;
        if (!ChannelControllerNodeSession::QueryMaxID(maxId) || m_mapNodes.count(maxId + 1) != 0)
        {
            Refuse(kErrorNoNewID);
            return nullptr;
        }
        const unsigned int id = maxId + 1;
        sequence = std::min<std::uint64_t>(position, m_listNodes.size());
        node = new CChannelControllerNode(id, NameOf(element), m_pHostGroup, element, sequence);
        m_mapNodes.emplace(id, node);
        NodeOrder::InsertAt(m_listNodes, node, sequence);
    }
    InsertRow(*node, m_pHostGroup->GetID());
    idLock.unlock();
    Post(IGroupObserver::CHANNEL_CONTROLLER_ADDED, node->GetID(), sequence);
    return node;
}

bool CChannelControllerGroup::CreateChannelControllers(std::vector<unsigned int>& ids,
                                                       const std::vector<IAbstractController*>& elements)
{
    // Entries already there keep their values.
    ids.resize(elements.size(), 0xFFFFFFFF);
    for (std::size_t i = 0; i < elements.size(); ++i)
    {
        if (elements[i] == nullptr)
        {
            continue;
        }
        NodeRef node = CreateChannelController(elements[i], kAppend);
        if (node)
        {
            ids[i] = node->GetID();
        }
    }
    return true;
}

bool CChannelControllerGroup::DeleteChannelController(unsigned int id)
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
    DeleteChannelControllerNTS(node);
    return true;
}

void CChannelControllerGroup::DeleteChannelControllerNTS(const NodeRef& node)
{
    const unsigned int id = node->GetID();
    node->Invalid();
    Tamber::CSingleton<Tamber::CMessageLoopForNotify>::Instance()->PostDelayTask(new CDestroyEntityTask(node.get()));
    ChannelControllerNodeSession::Remove(id);
    Post(IGroupObserver::CHANNEL_CONTROLLER_REMOVED, id, kAppend);
}

bool CChannelControllerGroup::DeleteAllChannelControllers()
{
    ExclusiveLock lock(*m_pLock);
    m_listNodes.clear();
    for (const auto& entry : m_mapNodes)
    {
        DeleteChannelControllerNTS(entry.second);
    }
    m_mapNodes.clear();
    return true;
}

CChannelControllerGroup::NodeRef
CChannelControllerGroup::FindChannelControllerByChannelControllerID(unsigned int id) const
{
    SharedLock lock(*m_pLock);
    auto found = m_mapNodes.find(id);
    return found != m_mapNodes.end() ? found->second : nullptr;
}

CChannelControllerGroup::NodeRef
CChannelControllerGroup::FindChannelControllerByAbstractControllerGUID(std::string guid,
                                                                       const std::string& pluginId) const
{
    SharedLock lock(*m_pLock);
    for (const NodeRef& node : m_listNodes)
    {
        if (node->GetAbsControllerGUID() == guid && node->GetPluginID() == pluginId)
        {
            return node;
        }
    }
    return nullptr;
}

CChannelControllerGroup::NodeRef
CChannelControllerGroup::FindChannelControllerByAbstractControllerGUID(std::string guid) const
{
    SharedLock lock(*m_pLock);
    for (const NodeRef& node : m_listNodes)
    {
        if (node->GetAbsControllerGUID() == guid)
        {
            return node;
        }
    }
    return nullptr;
}

CChannelControllerGroup::NodeRef
CChannelControllerGroup::FindChannelControllerByAbstractControllerNTS(IAbstractController* element) const
{
    if (element == nullptr)
    {
        return nullptr;
    }
    for (const auto& entry : m_mapNodes)
    {
        if (entry.second->MatchAbstractController(element))
        {
            return entry.second;
        }
    }
    return nullptr;
}

bool CChannelControllerGroup::FindChannelControllerByAbastractControllerId(const NodeRef& node) const
{
    if (!node)
    {
        return false;
    }
    SharedLock lock(*m_pLock);
    const unsigned int id = node->GetChannelControllerID();
    return std::any_of(m_listNodes.begin(), m_listNodes.end(),
                       [id](const NodeRef& candidate) { return candidate->GetChannelControllerID() == id; });
}

bool CChannelControllerGroup::GetAllChannelControllers(std::vector<NodeRef>& nodes) const
{
    nodes.clear();
    SharedLock lock(*m_pLock);
    nodes.assign(m_listNodes.begin(), m_listNodes.end());
    return true;
}

std::uint64_t CChannelControllerGroup::GetCurrentChannelControllerCount() const
{
    SharedLock lock(*m_pLock);
    return m_mapNodes.size();
}

CChannelControllerGroup::NodeRef CChannelControllerGroup::DetachChannelControllerNode(unsigned int id)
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
    Post(IGroupObserver::CHANNEL_CONTROLLER_REMOVED, id, kAppend);
    return node;
}

bool CChannelControllerGroup::AttachChannelControllerNode(const NodeRef& node, std::uint64_t position)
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
    Post(IGroupObserver::CHANNEL_CONTROLLER_ADDED, node->GetID(), sequence);
    return true;
}

bool CChannelControllerGroup::ChangeChannelControllerNodeOrder(unsigned int id, std::uint64_t position)
{
    ExclusiveLock lock(*m_pLock);
    auto found = std::find_if(m_listNodes.begin(), m_listNodes.end(),
                              [id](const NodeRef& node) { return node->GetChannelControllerID() == id; });
    if (found == m_listNodes.end())
    {
        return Refuse(kErrorNoSuchNode);
    }
    if ((*found)->GetSequence() == position)
    {
        return true;
    }
    const std::uint64_t at = NodeOrder::MoveTo(m_listNodes, found, position);
    Post(IGroupObserver::CHANNEL_CONTROLLER_MOVED, id, at);
    NodeOrder::RenumberFrom(m_listNodes, 0);
    return true;
}

void CChannelControllerGroup::DetachAllAbstractControllers()
{
    ExclusiveLock lock(*m_pLock);
    for (const auto& entry : m_mapNodes)
    {
        entry.second->Invalid();
    }
    m_mapNodes.clear();
    m_listNodes.clear();
}

void CChannelControllerGroup::SaveOrders() const
{
    SharedLock lock(*m_pLock);
    for (const NodeRef& node : m_listNodes)
    {
        node->SaveSequence();
    }
}

void CChannelControllerGroup::Post(int kind, unsigned int id, std::uint64_t sequence) const
{
    IGroupObserver::Param param;
    param.uiGroupID = m_pHostGroup->GetID();
    param.iType = kind;
    param.uiElementID = id;
    param.ullSequence = sequence;
    m_pHostGroup->AddToNotifyQueue(param);
}
} // namespace tessel
