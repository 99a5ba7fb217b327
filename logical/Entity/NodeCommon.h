#pragma once
// The bodies the group nodes share, over the node's own lock, name, sequence and bound element. What
// differs per kind (session, element keys, how a notice goes out, how a copy is given back) comes in as
// template arguments or callables. Included from the nodes' sources only.

#include "logical/Entity/Group.h"
#include "logical/Entity/GroupElement.h"

#include <Tamber/Error.h>
#include <Tamber/StringUtil.h>

#include <boost/thread/locks.hpp>
#include <boost/thread/shared_mutex.hpp>

#include <atomic>
#include <cstdint>
#include <string>

namespace tessel
{
namespace NodeCommon
{
using SharedLock = boost::shared_lock<boost::shared_mutex>;
using ExclusiveLock = boost::unique_lock<boost::shared_mutex>;

constexpr int kErrorBadArgument = 3;
// A change its row did not take: the operation failed, not whatever the thread's last error was before.
constexpr int kErrorNotStored = 1;

inline bool RefuseNotStored()
{
    Tamber::Error::SetLastError(0, kErrorNotStored);
    return false;
}

inline bool Refuse()
{
    Tamber::Error::SetLastError(0, kErrorBadArgument);
    return false;
}

// "<element name>_<device name>" without the characters names may not hold; false when unbound, and
// with kAskUpdatable also when the element says its name may not be taken over.
template <bool kAskUpdatable, class Element, class NameOf>
bool ComposeName(boost::shared_mutex& mutex, Element* const& bound, NameOf nameOf, std::string& name)
{
    SharedLock lock(mutex);
    if (bound == nullptr)
    {
        return false;
    }
    if constexpr (kAskUpdatable)
    {
        if (!bound->IsNameUpdatable())
        {
            return false;
        }
    }
    name = Tamber::StringUtil::StringEraseInvalidChar((bound->*nameOf)() + "_" + bound->GetDeviceName());
    return true;
}

// The device fields every node row carries, read from the bound element itself (the node lock is held).
template <class Record, class Element> void CopyDeviceFields(Record& record, const Element& element)
{
    record.uiDeviceID = element.GetDeviceID();
    record.iUserID = element.GetUserID();
    record.strDeviceName = element.GetDeviceName();
    record.eDeviceCategory = element.GetDeviceCategoty();
    record.iCompanyType = element.GetCompanyType();
    record.stLoginParam = element.GetLoginParam();
    record.iDeviceType = element.GetDeviceType();
    record.byCharEncodeType = element.GetCharEncodeType();
    record.strSN = element.GetSN();
    record.strIPAddress = element.GetIPAddress();
    record.usPort = element.GetPort();
    record.iStartAChanNo = element.GetStartAChanNo();
}

// Saves and stores a new name; notify runs outside the node lock and only when the name changed. A name
// whose row write failed is not taken: false, and the former name stays.
template <class Session, class Node, class Notify>
bool SetNickName(const Node& node, boost::shared_mutex& mutex, std::string& field, const std::string& name,
                 Notify notify)
{
    if (!node.IsValid())
    {
        return false;
    }
    {
        // Written under the lock, so that two renames at once leave memory and row alike.
        ExclusiveLock lock(mutex);
        if (name == field)
        {
            return true;
        }
        if (!Session::UpdateName(name, node.GetID()))
        {
            return RefuseNotStored();
        }
        field = name;
    }
    notify();
    return true;
}

// False with 3 for a null group; false, with the former group kept, when the row write failed. Back into
// the group it has, nothing is written: the row names it already, as a failed move wrote nothing.
template <class Session, class Node> bool SetGroup(Node& node, CGroup* group)
{
    if (!node.IsValid())
    {
        return false;
    }
    if (group == nullptr)
    {
        return Refuse();
    }
    if (node.GetGroupID() != group->GetID() && !Session::UpdateGroupID(group->GetID(), node.GetID()))
    {
        return RefuseNotStored();
    }
    node.SetHostGroup(group);
    return true;
}

template <class Node> std::uint64_t GetSequence(const Node& node, const std::atomic<std::uint64_t>& sequence)
{
    return node.IsValid() ? sequence.load() : static_cast<std::uint64_t>(-1);
}

template <class Node> bool SetSequence(const Node& node, std::atomic<std::uint64_t>& field, std::uint64_t sequence)
{
    if (!node.IsValid())
    {
        return false;
    }
    field = sequence;
    return true;
}

// The bound element and element agree on both keys.
template <class Element, class Key1, class Key2>
bool Match(boost::shared_mutex& mutex, Element* const& bound, const Element* element, Key1 key1, Key2 key2)
{
    if (element == nullptr)
    {
        return false;
    }
    SharedLock lock(mutex);
    return bound != nullptr && (bound->*key1)() == (element->*key1)() && (bound->*key2)() == (element->*key2)();
}

// False with 3 when an element is bound already or the element is null; bind runs under the node lock.
template <class Element, class Bind>
bool Attach(boost::shared_mutex& mutex, Element* const& bound, Element* element, Bind bind)
{
    ExclusiveLock lock(mutex);
    if (bound != nullptr || element == nullptr)
    {
        return Refuse();
    }
    bind(element);
    return true;
}

// Leaves the host group, unbinds the element under the node lock, then leaves its observers and gives
// it to giveBack. The node lock is released first: a device layer may hold its observer list through a
// report, and a report may read the node (a rename does), so waiting for that list under the node
// lock would wait for ever.
template <class Observer, class Element, class GiveBack>
void Invalid(CGroupElement& node, boost::shared_mutex& mutex, Element*& bound, Observer* self, GiveBack giveBack)
{
    node.InvalidHostGroup();
    Element* element = nullptr;
    {
        ExclusiveLock lock(mutex);
        element = bound;
        bound = nullptr;
    }
    if (element == nullptr)
    {
        return;
    }
    element->UnregisterObserver(self);
    giveBack(element);
}
} // namespace NodeCommon
} // namespace tessel
