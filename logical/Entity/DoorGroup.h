#pragma once

#include "logical/Entity/NodeGroup.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tessel
{
class CDoorNode;
class CGroup;
struct DoorGroupTraits;
class IAbstractACSDoor;

// The doors of one group, unique by node ID and kept in the group's order: the node at list
// position i has sequence i. Creations, deletions and moves reach table DoorNode at once, positions
// only through SaveOrders; every change of the set is posted to the group's observers (kinds 13 to 15).
// Positions are 64-bit; all bits set, or any value at or past the end, appends. HasEnoughSize is
// false with 221 when the group is full, or with 220 when the whole tree is.
class CDoorGroup : public CNodeGroup<CDoorNode, IAbstractACSDoor, DoorGroupTraits>
{
public:
    using CNodeGroup::CNodeGroup;

    // Null, leaving the last error alone, for a null element; null with 222 when a node of this group
    // matches the element, 1 when the table gives no new ID, or the code of HasEnoughSize. The new node
    // keeps the element copy; on refusal the caller still owns it.
    NodeRef CreateDoor(IAbstractACSDoor* element, std::uint64_t position);
    // One ID per element, in place: entries added to the list are 0xFFFFFFFF, and an entry stays as it
    // was where no node was made; always true.
    bool CreateDoors(std::vector<unsigned int>& ids, const std::vector<IAbstractACSDoor*>& elements);

    // False with 223 when no node has the ID.
    bool DeleteDoor(unsigned int id);
    // The node is out of the container already.
    void DeleteDoorNTS(const NodeRef& node);
    bool DeleteAllDoors();

    NodeRef FindDoorByDoorID(unsigned int id) const;
    NodeRef FindDoorByAbstractDoorGUID(std::string guid, const std::string& pluginId) const;
    NodeRef FindDoorByAbstractDoorGUID(std::string guid) const;
    // The caller holds the container lock.
    NodeRef FindDoorByAbstractDoorNTS(IAbstractACSDoor* element) const;
    // Whether a node of this group has the node's ID.
    bool FindDoorByAbastractDoorId(const NodeRef& node) const;
    // In display order.
    bool GetAllDoors(std::vector<NodeRef>& nodes) const;
    std::uint64_t GetCurrentDoorCount() const;

    // Takes the node out without deleting it; null, without an error, when it is not here.
    NodeRef DetachDoorNode(unsigned int id);
    // False with 222 when a node of the same ID is here, with 3 for a null node.
    bool AttachDoorNode(const NodeRef& node, std::uint64_t position);
    // False with 223 when no node has the ID.
    bool ChangeDoorNodeOrder(unsigned int id, std::uint64_t position);
    // Unbinds and drops every node; rows stay for the next start.
    void DetachAllAbstractDoors();
};
} // namespace tessel
