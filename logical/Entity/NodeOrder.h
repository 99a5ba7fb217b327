#pragma once
// The display order shared by the node containers: an ID map and a list holding the same nodes, the
// node at list position i having sequence i. The caller holds the container's exclusive lock.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <list>
#include <map>

namespace tessel::NodeOrder
{
// Gives the nodes from list position index to the end their positions as sequences.
template <class Ref> void RenumberFrom(std::list<Ref>& nodes, std::size_t index)
{
    if (index >= nodes.size())
    {
        return;
    }
    auto it = std::next(nodes.begin(), static_cast<std::ptrdiff_t>(index));
    for (std::uint64_t sequence = index; it != nodes.end(); ++it, ++sequence)
    {
        (*it)->SetSequence(sequence);
    }
}

// Puts the node before the one at position (at the end when position is at or past it) and shifts the
// nodes behind it; returns the position used.
template <class Ref> std::uint64_t InsertAt(std::list<Ref>& nodes, const Ref& node, std::uint64_t position)
{
    const std::uint64_t at = std::min<std::uint64_t>(position, nodes.size());
    nodes.insert(std::next(nodes.begin(), static_cast<std::ptrdiff_t>(at)), node);
    node->SetSequence(at);
    RenumberFrom(nodes, static_cast<std::size_t>(at) + 1);
    return at;
}

// Takes the node with the ID out of the map and the list and closes the gap; null when it is absent.
template <class Ref> Ref TakeOut(std::map<unsigned int, Ref>& byId, std::list<Ref>& nodes, unsigned int id)
{
    auto found = byId.find(id);
    if (found == byId.end())
    {
        return Ref();
    }
    Ref node = found->second;
    byId.erase(found);
    auto inList = std::find(nodes.begin(), nodes.end(), node);
    if (inList != nodes.end())
    {
        const std::size_t index = static_cast<std::size_t>(std::distance(nodes.begin(), inList));
        nodes.erase(inList);
        RenumberFrom(nodes, index);
    }
    return node;
}

// The node of the list with the ID, or the list's end.
template <class Ref> typename std::list<Ref>::iterator FindInList(std::list<Ref>& nodes, unsigned int id)
{
    return std::find_if(nodes.begin(), nodes.end(), [id](const Ref& node) { return node->GetID() == id; });
}

// Moves the listed node to position (the end when at or past it, counted without the node); returns the
// position used. The caller renumbers the list.
template <class Ref>
std::uint64_t MoveTo(std::list<Ref>& nodes, typename std::list<Ref>::iterator it, std::uint64_t position)
{
    Ref node = *it;
    nodes.erase(it);
    const std::uint64_t at = std::min<std::uint64_t>(position, nodes.size());
    nodes.insert(std::next(nodes.begin(), static_cast<std::ptrdiff_t>(at)), node);
    return at;
}
} // namespace tessel::NodeOrder
