#pragma once
// The bookkeeping shared by the node containers of a group, over the container's own ID map, ordered
// list and lock. Traits gives what differs per kind: node, element, row and session types, error codes,
// notification kinds, limits and the node's keys. Included from the containers' sources only.

#include "logical/Entity/DestroyEntityTask.h"
#include "logical/Entity/Group.h"
#include "logical/Entity/NodeOrder.h"
#include <PluginAPI/Entity/GroupObserver.h>

#include <Tamber/Error.h>
#include <Tamber/MessageLoop.h>
#include <Tamber/ScopedRefptr.h>
#include <Tamber/Singleton.h>

#include <boost/thread/locks.hpp>
#include <boost/thread/shared_mutex.hpp>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <list>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace tessel
{
template <class Traits> class CNodeContainer
{
public:
    using Node = typename Traits::Node;
    using Element = typename Traits::Element;
    using NodeRef = Tamber::CScopedRefptr<Node>;
    using Map = std::map<unsigned int, NodeRef>;
    using List = std::list<NodeRef>;
    using SharedLock = boost::shared_lock<boost::shared_mutex>;
    using ExclusiveLock = boost::unique_lock<boost::shared_mutex>;

    static constexpr std::uint64_t kAppend = static_cast<std::uint64_t>(-1);
    static constexpr int kErrorBadArgument = 3;
    // The table could not give a new ID: its largest ID was unreadable, or the ID after it is in use here.
    static constexpr int kErrorNoNewID = 1;

    // The containers' const operations only read through the view, so it may hold their members.
    CNodeContainer(CGroup* host, const Map& byId, const List& nodes, boost::shared_mutex& lock)
        : m_pHost(host), m_byId(const_cast<Map&>(byId)), m_nodes(const_cast<List&>(nodes)), m_lock(lock)
    {
    }

    static bool Refuse(int code)
    {
        Tamber::Error::SetLastError(0, code);
        return false;
    }

    // New IDs are the table's largest ID plus one. Groups create nodes on several threads at once, so the
    // largest ID is read and its row written under this one mutex per table, taken after a container's lock.
    static std::mutex& TableIDMutex()
    {
        static std::mutex mutex;
        return mutex;
    }

    void LoadFromDB()
    {
        std::vector<typename Traits::Row> rows;
        Traits::Session::Query(rows, m_pHost->GetID());
        for (const typename Traits::Row& row : rows)
        {
            NodeRef node(Traits::FromRow(row, m_pHost));
            if (m_byId.emplace(row.uiID, node).second)
            {
                node->SetSequence(m_nodes.size());
                m_nodes.push_back(node);
            }
        }
    }

    bool HasEnoughSize() const
    {
        std::uint64_t count = 0;
        {
            SharedLock lock(m_lock);
            count = m_byId.size();
        }
        // The manager is asked without this container's lock: its lock comes first.
        if (count >= Traits::MaxPerGroup())
        {
            return Refuse(Traits::kErrorGroupFull);
        }
        if (Traits::TreeFull())
        {
            return Refuse(Traits::kErrorTreeFull);
        }
        return true;
    }

    NodeRef Create(Element* element, std::uint64_t position)
    {
        if (element == nullptr || !HasEnoughSize())
        {
            return nullptr;
        }
        std::unique_lock<std::mutex> idLock(TableIDMutex(), std::defer_lock);
        NodeRef node;
        std::uint64_t sequence = 0;
        {
            ExclusiveLock lock(m_lock);
            for (const auto& entry : m_byId)
            {
                if (Traits::Matches(*entry.second, element))
                {
                    Refuse(Traits::kErrorAlreadyInGroup);
                    return nullptr;
                }
            }
            idLock.lock();
            unsigned int maxId = 0;
            if (!Traits::Session::QueryMaxID(maxId) || m_byId.count(maxId + 1) != 0)
            {
                Refuse(kErrorNoNewID);
                return nullptr;
            }
            const unsigned int id = maxId + 1;
            sequence = std::min<std::uint64_t>(position, m_nodes.size());
            node = new Node(id, Traits::NameOf(element), m_pHost, element, sequence);
            m_byId.emplace(id, node);
            NodeOrder::InsertAt(m_nodes, node, sequence);
        }
        Traits::InsertRow(*node, m_pHost->GetID());
        idLock.unlock();
        Post(Traits::kAdded, node->GetID(), sequence);
        return node;
    }

    bool CreateMany(std::vector<unsigned int>& ids, const std::vector<Element*>& elements)
    {
        if (Traits::kIdsKeepEntries)
        {
            // Entries already there keep their values.
            ids.resize(elements.size(), 0xFFFFFFFF);
        }
        else
        {
            ids.assign(elements.size(), 0xFFFFFFFF);
        }
        for (std::size_t i = 0; i < elements.size(); ++i)
        {
            if (elements[i] == nullptr)
            {
                continue;
            }
            NodeRef node = Create(elements[i], kAppend);
            if (node)
            {
                ids[i] = node->GetID();
            }
        }
        return true;
    }

    bool Delete(unsigned int id)
    {
        NodeRef node;
        {
            ExclusiveLock lock(m_lock);
            node = NodeOrder::TakeOut(m_byId, m_nodes, id);
            if (!node)
            {
                return Refuse(Traits::kErrorNoSuchNode);
            }
        }
        DeleteNTS(node);
        return true;
    }

    void DeleteNTS(const NodeRef& node) const
    {
        const unsigned int id = node->GetID();
        node->Invalid();
        Tamber::CSingleton<Tamber::CMessageLoopForNotify>::Instance()->PostDelayTask(
            new CDestroyEntityTask(node.get()));
        Traits::Session::Remove(id);
        Post(Traits::kRemoved, id, kAppend);
    }

    bool DeleteAll()
    {
        ExclusiveLock lock(m_lock);
        m_nodes.clear();
        for (const auto& entry : m_byId)
        {
            DeleteNTS(entry.second);
        }
        m_byId.clear();
        return true;
    }

    NodeRef FindByID(unsigned int id) const
    {
        SharedLock lock(m_lock);
        auto found = m_byId.find(id);
        return found != m_byId.end() ? found->second : nullptr;
    }

    NodeRef FindByGUID(const std::string& guid, const std::string& pluginId) const
    {
        SharedLock lock(m_lock);
        for (const NodeRef& node : m_nodes)
        {
            if (Traits::GUIDOf(*node) == guid && node->GetPluginID() == pluginId)
            {
                return node;
            }
        }
        return nullptr;
    }

    // In display order, or by node ID where the kind asks for it.
    NodeRef FindByGUID(const std::string& guid) const
    {
        SharedLock lock(m_lock);
        if (Traits::kGUIDLookupByID)
        {
            for (const auto& entry : m_byId)
            {
                if (Traits::GUIDOf(*entry.second) == guid)
                {
                    return entry.second;
                }
            }
            return nullptr;
        }
        for (const NodeRef& node : m_nodes)
        {
            if (Traits::GUIDOf(*node) == guid)
            {
                return node;
            }
        }
        return nullptr;
    }

    // The caller holds the container lock.
    NodeRef FindByElementNTS(Element* element) const
    {
        if (element == nullptr)
        {
            return nullptr;
        }
        for (const auto& entry : m_byId)
        {
            if (Traits::Matches(*entry.second, element))
            {
                return entry.second;
            }
        }
        return nullptr;
    }

    // Whether a node here has the node's order key.
    bool HasKeyOf(const NodeRef& node) const
    {
        if (!node)
        {
            return false;
        }
        SharedLock lock(m_lock);
        const unsigned int key = Traits::OrderKeyOf(*node);
        return std::any_of(m_nodes.begin(), m_nodes.end(),
                           [key](const NodeRef& candidate) { return Traits::OrderKeyOf(*candidate) == key; });
    }

    // In display order, the nodes keep accepts.
    template <class Keep> bool GetAll(std::vector<NodeRef>& nodes, Keep keep) const
    {
        nodes.clear();
        SharedLock lock(m_lock);
        for (const NodeRef& node : m_nodes)
        {
            if (keep(*node))
            {
                nodes.push_back(node);
            }
        }
        return true;
    }

    std::uint64_t Count() const
    {
        SharedLock lock(m_lock);
        return m_byId.size();
    }

    NodeRef Detach(unsigned int id)
    {
        NodeRef node;
        {
            ExclusiveLock lock(m_lock);
            node = NodeOrder::TakeOut(m_byId, m_nodes, id);
            if (!node)
            {
                return nullptr;
            }
        }
        Post(Traits::kRemoved, id, kAppend);
        return node;
    }

    bool Attach(const NodeRef& node, std::uint64_t position)
    {
        if (!node)
        {
            return Refuse(kErrorBadArgument);
        }
        std::uint64_t sequence = 0;
        {
            ExclusiveLock lock(m_lock);
            if (!m_byId.emplace(node->GetID(), node).second)
            {
                return Refuse(Traits::kErrorAlreadyInGroup);
            }
            sequence = NodeOrder::InsertAt(m_nodes, node, position);
        }
        if (!node->SetGroup(m_pHost))
        {
            // The row still names the former group, and so does the node: it does not stay here either.
            ExclusiveLock lock(m_lock);
            NodeOrder::TakeOut(m_byId, m_nodes, node->GetID());
            return false;
        }
        Post(Traits::kAdded, node->GetID(), sequence);
        return true;
    }

    bool ChangeOrder(unsigned int id, std::uint64_t position)
    {
        ExclusiveLock lock(m_lock);
        auto found = std::find_if(m_nodes.begin(), m_nodes.end(),
                                  [id](const NodeRef& node) { return Traits::OrderKeyOf(*node) == id; });
        if (found == m_nodes.end())
        {
            return Refuse(Traits::kErrorNoSuchNode);
        }
        if ((*found)->GetSequence() == position)
        {
            return true;
        }
        const std::uint64_t at = NodeOrder::MoveTo(m_nodes, found, position);
        Post(Traits::kMoved, id, at);
        NodeOrder::RenumberFrom(m_nodes, 0);
        return true;
    }

    void DetachAll()
    {
        ExclusiveLock lock(m_lock);
        for (const auto& entry : m_byId)
        {
            entry.second->Invalid();
        }
        m_byId.clear();
        m_nodes.clear();
    }

    void SaveOrders() const
    {
        SharedLock lock(m_lock);
        for (const NodeRef& node : m_nodes)
        {
            node->SaveSequence();
        }
    }

    void Post(int kind, unsigned int id, std::uint64_t sequence) const
    {
        IGroupObserver::Param param;
        param.uiGroupID = m_pHost->GetID();
        param.iType = kind;
        Traits::SetNotifiedID(param, id);
        param.ullSequence = sequence;
        m_pHost->AddToNotifyQueue(param);
    }

private:
    CGroup* const m_pHost;
    Map& m_byId;
    List& m_nodes;
    boost::shared_mutex& m_lock;
};
} // namespace tessel
