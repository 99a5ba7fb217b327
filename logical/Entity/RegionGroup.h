#pragma once

#include "logical/Entity/NodeGroup.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tessel
{
class CRegionNode;
class CGroup;
struct RegionGroupTraits;
class IAbstractRegion;

// The regions of one group, unique by node ID and kept in the group's order: the node at list
// position i has sequence i. Creations, deletions and moves reach table RegionNode at once, positions
// only through SaveOrders; every change of the set is posted to the group's observers (kinds 10 to 12).
// Positions are 64-bit; all bits set, or any value at or past the end, appends. HasEnoughSize is
// false with 217 when the group is full, or with 216 when the whole tree is.
class CRegionGroup : public CNodeGroup<CRegionNode, IAbstractRegion, RegionGroupTraits>
{
public:
    using CNodeGroup::CNodeGroup;

    // Null, leaving the last error alone, for a null element; null with 218 when a node of this group
    // matches the region (same GUID and region number), 1 when the table gives no new ID, or the code of HasEnoughSize.
    // The new node keeps the element copy; on refusal the caller still owns it.
    NodeRef CreateRegion(IAbstractRegion* element, std::uint64_t position);
    // One ID per element, 0xFFFFFFFF where no node was made; always true.
    bool CreateRegions(std::vector<unsigned int>& ids, const std::vector<IAbstractRegion*>& elements);

    // False with 219 when no node has the ID.
    bool DeleteRegion(unsigned int id);
    // The node is out of the container already.
    void DeleteRegionNTS(const NodeRef& node);
    bool DeleteAllRegions();

    NodeRef FindRegionByRegionID(unsigned int id) const;
    NodeRef FindRegionByAbstractRegionGUID(std::string guid, const std::string& pluginId) const;
    NodeRef FindRegionByAbstractRegionGUID(std::string guid) const;
    // The caller holds the container lock.
    NodeRef FindRegionByAbstractRegionNTS(IAbstractRegion* element) const;
    // Whether a node of this group has the node's ID.
    bool FindRegionByAbastractRegionId(const NodeRef& node) const;
    // In display order.
    bool GetAllRegions(std::vector<NodeRef>& nodes) const;
    std::uint64_t GetCurrentRegionCount() const;

    // Takes the node out without deleting it; null, without an error, when it is not here.
    NodeRef DetachRegionNode(unsigned int id);
    // False with 218 when a node of the same ID is here, with 3 for a null node.
    bool AttachRegionNode(const NodeRef& node, std::uint64_t position);
    // False with 219 when no node has the ID.
    bool ChangeRegionNodeOrder(unsigned int id, std::uint64_t position);
    // Unbinds and drops every node; rows stay for the next start.
    void DetachAllAbstractRegions();
};
} // namespace tessel
