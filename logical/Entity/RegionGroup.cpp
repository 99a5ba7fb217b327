#include "logical/Entity/RegionGroup.h"

#include "logical/Common/ConvertUtil.h"
#include "logical/CustomConfig.h"
#include "logical/Entity/DatabaseSession/RegionNodeSession.h"
#include "logical/Entity/GroupManager.h"
#include "logical/Entity/NodeGroupImpl.h"
#include "logical/Entity/RegionNode.h"

#include <Tamber/Singleton.h>
#include <Tamber/StringUtil.h>

namespace tessel
{
// What the shared node bookkeeping needs to know of the regions.
struct RegionGroupTraits
{
    using Node = CRegionNode;
    using Element = IAbstractRegion;
    using Row = RegionNodeInfo;
    using Session = RegionNodeSession;

    static constexpr int kErrorTreeFull = 216;
    static constexpr int kErrorGroupFull = 217;
    static constexpr int kErrorAlreadyInGroup = 218;
    static constexpr int kErrorNoSuchNode = 219;
    static constexpr int kAdded = IGroupObserver::REGION_ADDED;
    static constexpr int kRemoved = IGroupObserver::REGION_REMOVED;
    static constexpr int kMoved = IGroupObserver::REGION_MOVED;
    static constexpr bool kIdsKeepEntries = false;
    static constexpr bool kGUIDLookupByID = false;

    static std::uint64_t MaxPerGroup()
    {
        return Tamber::CSingleton<CCustomConfig>::Instance()->GetMaxRegionCountOfGroup();
    }
    static bool TreeFull() { return Tamber::CSingleton<CGroupManager>::Instance()->IsRegionInputMaxCount(); }

    static CRegionNode* FromRow(const Row& row, CGroup* host)
    {
        return new CRegionNode(row.uiID, FixedTextToStdString(row.szName), host, row.uiAbsRegionID,
                               FixedTextToStdString(row.szPID),
                               static_cast<std::uint64_t>(static_cast<unsigned int>(row.iSequence)),
                               FixedTextToStdString(row.szRegionGUID));
    }
    static std::string NameOf(const IAbstractRegion* element)
    {
        return Tamber::StringUtil::StringEraseInvalidChar(element->GetRegionName() + "_" + element->GetDeviceName());
    }
    // From the node's stored values: the element copy may go with a concurrent delete.
    static void InsertRow(const CRegionNode& node, unsigned int groupId)
    {
        // The row keeps the record's Sequence, -1, until the orders are saved.
        RegionNodeInfo row(node.GetID(), groupId, node.GetRegionName(), node.GetAbsRegionID(), node.GetPluginID(),
                           node.GetAbsRegionGUID());
        RegionNodeSession::Insert(row);
    }
    static bool Matches(const CRegionNode& node, const IAbstractRegion* element)
    {
        return node.MatchAbstractRegion(element);
    }
    static std::string GUIDOf(const CRegionNode& node) { return node.GetAbsRegionGUID(); }
    static unsigned int OrderKeyOf(const CRegionNode& node) { return node.GetRegionID(); }
    static void SetNotifiedID(IGroupObserver::Param& param, unsigned int id) { param.uiElementID = id; }
};

template class CNodeGroup<CRegionNode, IAbstractRegion, RegionGroupTraits>;

CRegionGroup::NodeRef CRegionGroup::CreateRegion(IAbstractRegion* element, std::uint64_t position)
{
    return Nodes().Create(element, position);
}

bool CRegionGroup::CreateRegions(std::vector<unsigned int>& ids, const std::vector<IAbstractRegion*>& elements)
{
    return Nodes().CreateMany(ids, elements);
}

bool CRegionGroup::DeleteRegion(unsigned int id)
{
    return Nodes().Delete(id);
}

void CRegionGroup::DeleteRegionNTS(const NodeRef& node)
{
    Nodes().DeleteNTS(node);
}

bool CRegionGroup::DeleteAllRegions()
{
    return Nodes().DeleteAll();
}

CRegionGroup::NodeRef CRegionGroup::FindRegionByRegionID(unsigned int id) const
{
    return Nodes().FindByID(id);
}

CRegionGroup::NodeRef CRegionGroup::FindRegionByAbstractRegionGUID(std::string guid, const std::string& pluginId) const
{
    return Nodes().FindByGUID(guid, pluginId);
}

CRegionGroup::NodeRef CRegionGroup::FindRegionByAbstractRegionGUID(std::string guid) const
{
    return Nodes().FindByGUID(guid);
}

CRegionGroup::NodeRef CRegionGroup::FindRegionByAbstractRegionNTS(IAbstractRegion* element) const
{
    return Nodes().FindByElementNTS(element);
}

bool CRegionGroup::FindRegionByAbastractRegionId(const NodeRef& node) const
{
    return Nodes().HasKeyOf(node);
}

bool CRegionGroup::GetAllRegions(std::vector<NodeRef>& nodes) const
{
    return Nodes().GetAll(nodes, [](const CRegionNode&) { return true; });
}

std::uint64_t CRegionGroup::GetCurrentRegionCount() const
{
    return Nodes().Count();
}

CRegionGroup::NodeRef CRegionGroup::DetachRegionNode(unsigned int id)
{
    return Nodes().Detach(id);
}

bool CRegionGroup::AttachRegionNode(const NodeRef& node, std::uint64_t position)
{
    return Nodes().Attach(node, position);
}

bool CRegionGroup::ChangeRegionNodeOrder(unsigned int id, std::uint64_t position)
{
    return Nodes().ChangeOrder(id, position);
}

void CRegionGroup::DetachAllAbstractRegions()
{
    Nodes().DetachAll();
}
} // namespace tessel
