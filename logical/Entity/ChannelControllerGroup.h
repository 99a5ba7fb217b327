#pragma once

#include "logical/Entity/NodeGroup.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tessel
{
class CChannelControllerNode;
class CGroup;
struct ChannelControllerGroupTraits;
class IAbstractController;

// The channel controllers of one group, unique by node ID and kept in the group's order: the node at list
// position i has sequence i. Creations, deletions and moves reach table ChannelControllerNode at once, positions
// only through SaveOrders; every change of the set is posted to the group's observers (kinds 16 to 18).
// Positions are 64-bit; all bits set, or any value at or past the end, appends. HasEnoughSize is
// false with 225 when the group is full, or with 224 when the whole tree is.
class CChannelControllerGroup
    : public CNodeGroup<CChannelControllerNode, IAbstractController, ChannelControllerGroupTraits>
{
public:
    using CNodeGroup::CNodeGroup;

    // Null, leaving the last error alone, for a null element; null with 226 when a node of this group
    // matches the element, 1 when the table gives no new ID, or the code of HasEnoughSize. The new node
    // keeps the element copy; on refusal the caller still owns it.
    NodeRef CreateChannelController(IAbstractController* element, std::uint64_t position);
    // One ID per element, in place: entries added to the list are 0xFFFFFFFF, and an entry stays as it
    // was where no node was made; always true.
    bool CreateChannelControllers(std::vector<unsigned int>& ids, const std::vector<IAbstractController*>& elements);

    // False with 227 when no node has the ID.
    bool DeleteChannelController(unsigned int id);
    // The node is out of the container already.
    void DeleteChannelControllerNTS(const NodeRef& node);
    bool DeleteAllChannelControllers();

    NodeRef FindChannelControllerByChannelControllerID(unsigned int id) const;
    NodeRef FindChannelControllerByAbstractControllerGUID(std::string guid, const std::string& pluginId) const;
    NodeRef FindChannelControllerByAbstractControllerGUID(std::string guid) const;
    // The caller holds the container lock.
    NodeRef FindChannelControllerByAbstractControllerNTS(IAbstractController* element) const;
    // Whether a node of this group has the node's ID.
    bool FindChannelControllerByAbastractControllerId(const NodeRef& node) const;
    // In display order.
    bool GetAllChannelControllers(std::vector<NodeRef>& nodes) const;
    std::uint64_t GetCurrentChannelControllerCount() const;

    // Takes the node out without deleting it; null, without an error, when it is not here.
    NodeRef DetachChannelControllerNode(unsigned int id);
    // False with 226 when a node of the same ID is here, with 3 for a null node.
    bool AttachChannelControllerNode(const NodeRef& node, std::uint64_t position);
    // False with 227 when no node has the ID.
    bool ChangeChannelControllerNodeOrder(unsigned int id, std::uint64_t position);
    // Unbinds and drops every node; rows stay for the next start.
    void DetachAllAbstractControllers();
};
} // namespace tessel
