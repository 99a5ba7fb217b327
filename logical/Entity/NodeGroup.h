#pragma once
// What the device-node containers of a group share: the ID map, the ordered list, the lock, and every step
// over them (CNodeContainer). Each container names its own members after its kind and passes them on to
// Nodes(); Traits (defined in the container's source) gives what differs per kind. The bodies are in NodeGroupImpl.h,
// instantiated once in the container's source.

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
class CGroup;
template <class Traits> class CNodeContainer;

// Unique by node ID and kept in the group's order: the node at list position i has sequence i. Creations,
// deletions and moves reach the kind's table at once, positions only through SaveOrders; every change of
// the set is posted to the group's observers. Positions are 64-bit; all bits set, or any value at or past
// the end, appends.
template <class Node, class Element, class Traits> class CNodeGroup
{
public:
    using NodeRef = Tamber::CScopedRefptr<Node>;

    explicit CNodeGroup(CGroup* group);
    ~CNodeGroup();
    CNodeGroup(const CNodeGroup&) = delete;
    CNodeGroup& operator=(const CNodeGroup&) = delete;

    // Rebuilds the host group's nodes from their rows, unbound; runs inside the group's construction.
    void LoadFromDB();
    // False with the kind's code when the group is full, or with its other code when the whole tree is.
    bool HasEnoughSize() const;
    void SaveOrders() const;

protected:
    // A view over this container's members, for the named steps of the kind.
    CNodeContainer<Traits> Nodes() const;
    void Post(int kind, unsigned int id, std::uint64_t sequence) const;

private:
    CGroup* const m_pHostGroup;
    std::map<unsigned int, NodeRef> m_mapNodes;
    std::list<NodeRef> m_listNodes;
    std::unique_ptr<boost::shared_mutex> m_pLock;
};
} // namespace tessel
