#pragma once

#include "logical/Entity/NodeGroup.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tessel
{
class CAlarmOutputNode;
class CGroup;
struct AlarmOutputGroupTraits;
class IAbstractAlarmOutput;

// The alarm outputs of one group, unique by node ID and kept in the group's order: the node at list
// position i has sequence i. Creations, deletions and moves reach table AlarmOutputNode at once, positions
// only through SaveOrders; every change of the set is posted to the group's observers (kinds 19 to 21).
// Positions are 64-bit; all bits set, or any value at or past the end, appends. HasEnoughSize is
// false with 225 when the group is full, or with 224 when the whole tree is.
class CAlarmOutputGroup : public CNodeGroup<CAlarmOutputNode, IAbstractAlarmOutput, AlarmOutputGroupTraits>
{
public:
    using CNodeGroup::CNodeGroup;

    // Null, leaving the last error alone, for a null element; null with 226 when a node of this group
    // matches the element, 1 when the table gives no new ID, or the code of HasEnoughSize. The new node
    // keeps the element copy; on refusal the caller still owns it.
    NodeRef CreateAlarmOutput(IAbstractAlarmOutput* element, std::uint64_t position);
    // One ID per element, 0xFFFFFFFF where no node was made; always true.
    bool CreateAlarmOutputs(std::vector<unsigned int>& ids, const std::vector<IAbstractAlarmOutput*>& elements);

    // False with 227 when no node has the ID.
    bool DeleteAlarmOutput(unsigned int id);
    // The node is out of the container already.
    void DeleteAlarmOutputNTS(const NodeRef& node);
    bool DeleteAllAlarmOutputs();

    NodeRef FindAlarmOutputByAlarmOutputID(unsigned int id) const;
    NodeRef FindAlarmOutputByAbstractAlarmOutputGUID(std::string guid, const std::string& pluginId) const;
    NodeRef FindAlarmOutputByAbstractAlarmOutputGUID(std::string guid) const;
    // The caller holds the container lock.
    NodeRef FindAlarmOutputByAbstractAlarmOutputNTS(IAbstractAlarmOutput* element) const;
    // Whether a node of this group has the node's ID.
    bool FindAlarmOutputByAbastractAlarmOutputId(const NodeRef& node) const;
    // In display order.
    bool GetAllAlarmOutputs(std::vector<NodeRef>& nodes) const;
    std::uint64_t GetCurrentAlarmOutputCount() const;

    // Takes the node out without deleting it; null, without an error, when it is not here.
    NodeRef DetachAlarmOutputNode(unsigned int id);
    // False with 226 when a node of the same ID is here, with 3 for a null node.
    bool AttachAlarmOutputNode(const NodeRef& node, std::uint64_t position);
    // False with 227 when no node has the ID.
    bool ChangeAlarmOutputNodeOrder(unsigned int id, std::uint64_t position);
    // Unbinds and drops every node; rows stay for the next start.
    void DetachAllAbstractAlarmOutputs();
};
} // namespace tessel
