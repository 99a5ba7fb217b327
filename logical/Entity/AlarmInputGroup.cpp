#include "logical/Entity/AlarmInputGroup.h"

#include "logical/Common/ConvertUtil.h"
#include "logical/CustomConfig.h"
#include "logical/Entity/AlarmInputNode.h"
#include "logical/Entity/DatabaseSession/AlarmInputNodeSession.h"
#include "logical/Entity/GroupManager.h"
#include "logical/Entity/NodeContainer.h"

#include <Tamber/Singleton.h>
#include <Tamber/StringUtil.h>

#include <algorithm>
#include <list>
#include <mutex>

namespace tessel
{
namespace
{
// What the shared node bookkeeping needs to know of the alarm inputs.
struct AlarmInputTraits
{
    using Node = CAlarmInputNode;
    using Element = IAbstractAlarmInput;
    using Row = AlarmInputNodeInfo;
    using Session = AlarmInputNodeSession;

    static constexpr int kErrorTreeFull = 202;
    static constexpr int kErrorGroupFull = 213;
    static constexpr int kErrorAlreadyInGroup = 205;
    static constexpr int kErrorNoSuchNode = 208;
    static constexpr int kAdded = IGroupObserver::ALARM_INPUT_ADDED;
    static constexpr int kRemoved = IGroupObserver::ALARM_INPUT_REMOVED;
    static constexpr int kMoved = IGroupObserver::ALARM_INPUT_MOVED;
    static constexpr bool kIdsKeepEntries = false;
    static constexpr bool kGUIDLookupByID = true;

    static std::uint64_t MaxPerGroup()
    {
        return Tamber::CSingleton<CCustomConfig>::Instance()->GetMaxAlarmInputCountOfGroup();
    }
    static bool TreeFull() { return Tamber::CSingleton<CGroupManager>::Instance()->IsAlarmInputMaxCount(); }

    static CAlarmInputNode* FromRow(const Row& row, CGroup* host)
    {
        return new CAlarmInputNode(row.uiID, FixedTextToStdString(row.szName), host, row.uiAbsAlarmInputID,
                                   FixedTextToStdString(row.szPID),
                                   static_cast<std::uint64_t>(static_cast<unsigned int>(row.iSequence)),
                                   FixedTextToStdString(row.szAlarmInputGUID));
    }
    static std::string NameOf(const IAbstractAlarmInput* element)
    {
        return Tamber::StringUtil::StringEraseInvalidChar(element->GetAlarmInputName() + "_" +
                                                          element->GetDeviceName());
    }
    // From the node's stored values: the element copy may go with a concurrent delete.
    static void InsertRow(const CAlarmInputNode& node, unsigned int groupId)
    {
        AlarmInputNodeInfo row(node.GetID(), groupId, node.GetAlarmInputName(), node.GetAbstractAlarmInputID(),
                               node.GetPluginID(), node.GetAbsAlarmInputGUID());
        AlarmInputNodeSession::Insert(row);
    }
    static bool Matches(const CAlarmInputNode& node, const IAbstractAlarmInput* element)
    {
        return node.MatchAbstractAlarmInput(element);
    }
    static std::string GUIDOf(const CAlarmInputNode& node) { return node.GetAbsAlarmInputGUID(); }
    static unsigned int OrderKeyOf(const CAlarmInputNode& node) { return node.GetID(); }
    static void SetNotifiedID(IGroupObserver::Param& param, unsigned int id) { param.uiAlarmInputID = id; }
};

using Nodes = CNodeContainer<AlarmInputTraits>;

using ExclusiveLock = Nodes::ExclusiveLock;
constexpr std::uint64_t kAppend = Nodes::kAppend;
// Type of the inputs that ordinary listings leave out.
constexpr int kUnlistedType = 4;
} // namespace

CAlarmInputGroup::CAlarmInputGroup(CGroup* group)
    : m_pHostGroup(group), m_pLock(std::make_unique<boost::shared_mutex>())
{
}

CAlarmInputGroup::~CAlarmInputGroup() = default;

void CAlarmInputGroup::LoadFromDB()
{
    Nodes(m_pHostGroup, m_mapNodes, m_listNodes, *m_pLock).LoadFromDB();
}

bool CAlarmInputGroup::HasEnoughSize() const
{
    return Nodes(m_pHostGroup, m_mapNodes, m_listNodes, *m_pLock).HasEnoughSize();
}

CAlarmInputGroup::NodeRef CAlarmInputGroup::CreateAlarmInput(IAbstractAlarmInput* element, std::uint64_t position)
{
    return Nodes(m_pHostGroup, m_mapNodes, m_listNodes, *m_pLock).Create(element, position);
}

bool CAlarmInputGroup::CreateAlarmInputs(std::vector<unsigned int>& ids,
                                         const std::vector<IAbstractAlarmInput*>& elements)
{
    return Nodes(m_pHostGroup, m_mapNodes, m_listNodes, *m_pLock).CreateMany(ids, elements);
}

bool CAlarmInputGroup::CreateAlarmInputByOrder(std::vector<IAbstractAlarmInput*>& existing,
                                               const std::vector<IAbstractAlarmInput*>& ordered)
{
    existing.clear();
    ExclusiveLock lock(*m_pLock);
    std::lock_guard<std::mutex> idLock(Nodes::TableIDMutex());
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
            Nodes::Refuse(Nodes::kErrorNoNewID);
            existing.push_back(element);
            stopped = true;
            continue;
        }
        ++nextId;
        NodeRef node(new CAlarmInputNode(nextId, AlarmInputTraits::NameOf(element), m_pHostGroup, element, kAppend));
        m_mapNodes.emplace(nextId, node);
        newOrder.push_back(node);
        AlarmInputTraits::InsertRow(*node, m_pHostGroup->GetID());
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
    return Nodes(m_pHostGroup, m_mapNodes, m_listNodes, *m_pLock).Delete(id);
}

void CAlarmInputGroup::DeleteAlarmInputNTS(const NodeRef& node)
{
    Nodes(m_pHostGroup, m_mapNodes, m_listNodes, *m_pLock).DeleteNTS(node);
}

bool CAlarmInputGroup::DeleteAllAlarmInputs()
{
    return Nodes(m_pHostGroup, m_mapNodes, m_listNodes, *m_pLock).DeleteAll();
}

CAlarmInputGroup::NodeRef CAlarmInputGroup::FindAlarmInputByID(unsigned int id) const
{
    return Nodes(m_pHostGroup, m_mapNodes, m_listNodes, *m_pLock).FindByID(id);
}

CAlarmInputGroup::NodeRef CAlarmInputGroup::FindAlarmInputByAbsIAlarmInputGUID(std::string guid,
                                                                               const std::string& pluginId) const
{
    return Nodes(m_pHostGroup, m_mapNodes, m_listNodes, *m_pLock).FindByGUID(guid, pluginId);
}

CAlarmInputGroup::NodeRef CAlarmInputGroup::FindAlarmInputNodeByAbsAlarmInputGUID(std::string guid) const
{
    return Nodes(m_pHostGroup, m_mapNodes, m_listNodes, *m_pLock).FindByGUID(guid);
}

CAlarmInputGroup::NodeRef CAlarmInputGroup::FindAlarmInputByAbstractAlarmInputNTS(IAbstractAlarmInput* element) const
{
    return Nodes(m_pHostGroup, m_mapNodes, m_listNodes, *m_pLock).FindByElementNTS(element);
}

bool CAlarmInputGroup::GetAllAlarmInputs(std::vector<NodeRef>& nodes, bool all) const
{
    return Nodes(m_pHostGroup, m_mapNodes, m_listNodes, *m_pLock)
        .GetAll(nodes, [all](const CAlarmInputNode& node) { return all || node.GetAlarmInputType() != kUnlistedType; });
}

std::uint64_t CAlarmInputGroup::GetCurrentAlarmInputCount() const
{
    return Nodes(m_pHostGroup, m_mapNodes, m_listNodes, *m_pLock).Count();
}

CAlarmInputGroup::NodeRef CAlarmInputGroup::DetachAlarmInputNode(unsigned int id)
{
    return Nodes(m_pHostGroup, m_mapNodes, m_listNodes, *m_pLock).Detach(id);
}

bool CAlarmInputGroup::AttachAlarmInputNode(const NodeRef& node, std::uint64_t position)
{
    return Nodes(m_pHostGroup, m_mapNodes, m_listNodes, *m_pLock).Attach(node, position);
}

bool CAlarmInputGroup::ChangeAlarmInputNodeOrder(unsigned int id, std::uint64_t position)
{
    return Nodes(m_pHostGroup, m_mapNodes, m_listNodes, *m_pLock).ChangeOrder(id, position);
}

void CAlarmInputGroup::DetachAllAbstractAlarmInputs()
{
    Nodes(m_pHostGroup, m_mapNodes, m_listNodes, *m_pLock).DetachAll();
}

void CAlarmInputGroup::SaveOrders() const
{
    Nodes(m_pHostGroup, m_mapNodes, m_listNodes, *m_pLock).SaveOrders();
}

void CAlarmInputGroup::Post(int kind, unsigned int id, std::uint64_t sequence) const
{
    Nodes(m_pHostGroup, m_mapNodes, m_listNodes, *m_pLock).Post(kind, id, sequence);
}
} // namespace tessel
