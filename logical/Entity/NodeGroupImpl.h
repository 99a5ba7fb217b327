#pragma once
// The bodies of CNodeGroup; included by the containers' sources only.

#include "logical/Entity/NodeContainer.h"
#include "logical/Entity/NodeGroup.h"

namespace tessel
{
template <class Node, class Element, class Traits>
CNodeGroup<Node, Element, Traits>::CNodeGroup(CGroup* group)
    : m_pHostGroup(group), m_pLock(std::make_unique<boost::shared_mutex>())
{
}

template <class Node, class Element, class Traits> CNodeGroup<Node, Element, Traits>::~CNodeGroup() = default;

template <class Node, class Element, class Traits>
CNodeContainer<Traits> CNodeGroup<Node, Element, Traits>::Nodes() const
{
    return CNodeContainer<Traits>(m_pHostGroup, m_mapNodes, m_listNodes, *m_pLock);
}

template <class Node, class Element, class Traits> void CNodeGroup<Node, Element, Traits>::LoadFromDB()
{
    Nodes().LoadFromDB();
}

template <class Node, class Element, class Traits> bool CNodeGroup<Node, Element, Traits>::HasEnoughSize() const
{
    return Nodes().HasEnoughSize();
}

template <class Node, class Element, class Traits> void CNodeGroup<Node, Element, Traits>::SaveOrders() const
{
    Nodes().SaveOrders();
}

template <class Node, class Element, class Traits>
void CNodeGroup<Node, Element, Traits>::Post(int kind, unsigned int id, std::uint64_t sequence) const
{
    Nodes().Post(kind, id, sequence);
}
} // namespace tessel
