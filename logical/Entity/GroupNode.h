#pragma once
// What the device nodes of a group share: the entity, its group membership and device part, the name,
// the sequence, the keys of its row and the bound element under the node lock. Session is the node's
// table. The bodies are in GroupNodeImpl.h, instantiated once in the node's source.

#include "logical/Entity/DeviceElement.h"
#include "logical/Entity/Entity.h"
#include "logical/Entity/GroupElement.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

namespace boost
{
class shared_mutex;
}

namespace tessel
{
class CGroup;

template <class Element, class Session>
class CGroupNode : public CEntity, public CGroupElement, public CDeviceElement<Element, IAbstractNorvDeviceElement>
{
public:
    std::string GetPluginID() const override;
    // False with 3 for a null group.
    bool SetGroup(CGroup* group);
    // -1 once the node is invalid.
    std::uint64_t GetSequence() const;
    // In memory only; SaveSequence writes it.
    bool SetSequence(std::uint64_t sequence);
    void SaveSequence();

protected:
    // Unbound; a node made for an element passes its plug-in ID and GUID, with the abstract ID -1, and
    // binds it itself.
    CGroupNode(unsigned int id, const std::string& name, CGroup* group, std::uint64_t sequence,
               const std::string& pluginId, unsigned int absId, const std::string& guid);
    ~CGroupNode() override;

    std::string LockedName() const;
    // What the bound element answers, or unbound when none is bound; the node lock is held shared.
    template <class Result, class Method, class... Args>
    Result AskElement(Result unbound, Method method, Args&&... args) const;
    // Fills the record's plug-in ID and device fields from the bound element and gives it, or null with
    // the record untouched when none is bound; the caller holds the node lock.
    template <class Record> const Element* CopyBoundFieldsNTS(Record& record) const;

    std::string m_strName;
    std::atomic<std::uint64_t> m_uiSequence{0};
    std::string m_strPluginID;
    unsigned int m_uiAbsID = 0xFFFFFFFF;
    std::string m_strGUID;
    Element* m_pElement = nullptr;
    // Guards the bound element and the name.
    std::unique_ptr<boost::shared_mutex> m_pLock;
};
} // namespace tessel
