#pragma once

#include <Tamber/ScopedRefptr.h>

#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace boost
{
class shared_mutex;
}

namespace tessel
{
class CAlarmInputNode;
class CGroup;
class IAbstractAlarmInput;

// The alarm inputs of one group, unique by node ID and kept in the group's order: the node at list
// position i has sequence i. Creations, deletions and moves reach table AlarmInputNode at once, positions
// only through SaveOrders; every change of the set is posted to the group's observers (kinds 4 to 6).
// Positions are 64-bit; all bits set, or any value at or past the end, appends.
class CAlarmInputGroup
{
public:
    using NodeRef = Tamber::CScopedRefptr<CAlarmInputNode>;

    explicit CAlarmInputGroup(CGroup* group);
    ~CAlarmInputGroup();
    CAlarmInputGroup(const CAlarmInputGroup&) = delete;
    CAlarmInputGroup& operator=(const CAlarmInputGroup&) = delete;

    // Rebuilds the host group's nodes from their rows, unbound; runs inside the group's construction.
    void LoadFromDB();
    // False with 213 when the group is full, or with 202 when the whole tree is.
    bool HasEnoughSize() const;

    // Null, leaving the last error alone, for a null element; null with 205 when a node of this group
    // matches the element, 1 when the table gives no new ID, or the code of HasEnoughSize. The new node
    // keeps the element copy; on refusal the caller still owns it.
    NodeRef CreateAlarmInput(IAbstractAlarmInput* element, std::uint64_t position);
    // One ID per element, 0xFFFFFFFF where no node was made; always true.
    bool CreateAlarmInputs(std::vector<unsigned int>& ids, const std::vector<IAbstractAlarmInput*>& elements);
    // Rebuilds the order from the ordered elements, keyed by the abstract alarm-input ID, in one
    // transaction; elements without a node get one. existing receives the elements that no new node took,
    // for the caller to hand back. Nodes whose element is not listed keep their order behind the listed
    // ones. False with 1 when a node could not be made: that element and all after it are in existing too.
    bool CreateAlarmInputByOrder(std::vector<IAbstractAlarmInput*>& existing,
                                 const std::vector<IAbstractAlarmInput*>& ordered);

    // False with 208 when no node has the ID.
    bool DeleteAlarmInput(unsigned int id);
    // The node is out of the container already.
    void DeleteAlarmInputNTS(const NodeRef& node);
    bool DeleteAllAlarmInputs();

    NodeRef FindAlarmInputByID(unsigned int id) const;
    NodeRef FindAlarmInputByAbsIAlarmInputGUID(std::string guid, const std::string& pluginId) const;
    NodeRef FindAlarmInputNodeByAbsAlarmInputGUID(std::string guid) const;
    // The caller holds the container lock.
    NodeRef FindAlarmInputByAbstractAlarmInputNTS(IAbstractAlarmInput* element) const;
    // In display order; without all, inputs of type 4 are left out.
    bool GetAllAlarmInputs(std::vector<NodeRef>& nodes, bool all) const;
    std::uint64_t GetCurrentAlarmInputCount() const;

    // Takes the node out without deleting it; null, without an error, when it is not here.
    NodeRef DetachAlarmInputNode(unsigned int id);
    // False with 205 when a node of the same ID is here, with 3 for a null node.
    bool AttachAlarmInputNode(const NodeRef& node, std::uint64_t position);
    // False with 208 when no node has the ID.
    bool ChangeAlarmInputNodeOrder(unsigned int id, std::uint64_t position);
    // Unbinds and drops every node; rows stay for the next start.
    void DetachAllAbstractAlarmInputs();
    void SaveOrders() const;

private:
    void Post(int kind, unsigned int id, std::uint64_t sequence) const;

    CGroup* const m_pHostGroup;
    std::map<unsigned int, NodeRef> m_mapNodes;
    std::list<NodeRef> m_listNodes;
    std::unique_ptr<boost::shared_mutex> m_pLock;
};
} // namespace tessel
