#pragma once
// The bodies of CGroupNode; included by the nodes' sources only.

#include "logical/Entity/GroupNode.h"
#include "logical/Entity/NodeCommon.h"

#include <boost/thread/locks.hpp>
#include <boost/thread/shared_mutex.hpp>

#include <utility>

namespace tessel
{
template <class Element, class Session>
CGroupNode<Element, Session>::CGroupNode(unsigned int id, const std::string& name, CGroup* group,
                                         std::uint64_t sequence, const std::string& pluginId, unsigned int absId,
                                         const std::string& guid)
    : CEntity(id), CGroupElement(group), m_strName(name), m_uiSequence(sequence), m_strPluginID(pluginId),
      m_uiAbsID(absId), m_strGUID(guid), m_pLock(std::make_unique<boost::shared_mutex>())
{
    this->SetElementSource(&m_pElement, m_pLock.get());
}

template <class Element, class Session> CGroupNode<Element, Session>::~CGroupNode() = default;

template <class Element, class Session> std::string CGroupNode<Element, Session>::GetPluginID() const
{
    return m_strPluginID;
}

template <class Element, class Session> bool CGroupNode<Element, Session>::SetGroup(CGroup* group)
{
    return NodeCommon::SetGroup<Session>(*this, group);
}

template <class Element, class Session> std::uint64_t CGroupNode<Element, Session>::GetSequence() const
{
    return NodeCommon::GetSequence(*this, m_uiSequence);
}

template <class Element, class Session> bool CGroupNode<Element, Session>::SetSequence(std::uint64_t sequence)
{
    return NodeCommon::SetSequence(*this, m_uiSequence, sequence);
}

template <class Element, class Session> void CGroupNode<Element, Session>::SaveSequence()
{
    Session::UpdateSequence(m_uiSequence.load(), this->GetID());
}

template <class Element, class Session> std::string CGroupNode<Element, Session>::LockedName() const
{
    NodeCommon::SharedLock lock(*m_pLock);
    return m_strName;
}

template <class Element, class Session>
template <class Result, class Method, class... Args>
Result CGroupNode<Element, Session>::AskElement(Result unbound, Method method, Args&&... args) const
{
    NodeCommon::SharedLock lock(*m_pLock);
    return m_pElement != nullptr ? static_cast<Result>((m_pElement->*method)(std::forward<Args>(args)...)) : unbound;
}

template <class Element, class Session>
template <class Record>
const Element* CGroupNode<Element, Session>::CopyBoundFieldsNTS(Record& record) const
{
    const Element* element = m_pElement;
    if (element != nullptr)
    {
        record.strPluginID = m_strPluginID;
        NodeCommon::CopyDeviceFields(record, *element);
    }
    return element;
}
} // namespace tessel
