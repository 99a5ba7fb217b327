#include "logical/Entity/AlarmInputNode.h"

#include "logical/Entity/DatabaseSession/AlarmInputNodeSession.h"
#include "logical/Entity/Group.h"
#include "logical/Entity/NodeCommon.h"
#include "logical/InterfaceSet.h"
#include "logical/Device/NetworkDataHub.h"

#include <Tamber/MessageLoop.h>
#include <Tamber/Singleton.h>

#include <boost/thread/locks.hpp>
#include <boost/thread/shared_mutex.hpp>

namespace tessel
{
namespace
{
using SharedLock = boost::shared_lock<boost::shared_mutex>;
using ExclusiveLock = boost::unique_lock<boost::shared_mutex>;

// State codes of IAbstractAlarmInputObserver::Param.
enum InputState
{
    STATE_ONLINE = 0,
    STATE_OFFLINE = 1,
    STATE_REPORT = 2,
    STATE_REMOVED = 1000
};
} // namespace

CAlarmInputNode::CAlarmInputNode(unsigned int id, const std::string& name, CGroup* group, IAbstractAlarmInput* element,
                                 std::uint64_t sequence)
    : CEntity(id), CGroupElement(group), m_strName(name), m_uiSequence(sequence),
      m_pLock(std::make_unique<boost::shared_mutex>())
{
    SetElementSource(&m_pElement, m_pLock.get());
    m_strGUID = element->GetAlarmInputGUID();
    m_uiAbsAlarmInputID = element->GetAlarmInputID();
    m_strPluginID = element->GetPluginID();
    BindNTS(element);
}

CAlarmInputNode::CAlarmInputNode(unsigned int id, const std::string& name, CGroup* group, unsigned int absAlarmInputId,
                                 const std::string& pluginId, std::uint64_t sequence, const std::string& guid)
    : CEntity(id), CGroupElement(group), m_strName(name), m_uiAbsAlarmInputID(absAlarmInputId), m_strPluginID(pluginId),
      m_uiSequence(sequence), m_strGUID(guid), m_pLock(std::make_unique<boost::shared_mutex>())
{
    SetElementSource(&m_pElement, m_pLock.get());
}

CAlarmInputNode::~CAlarmInputNode()
{
    // No notification may run on a node that is going.
    m_factory.RevokeAll();
}

std::string CAlarmInputNode::GetPluginID() const
{
    return m_strPluginID;
}

void CAlarmInputNode::UpdateAbstractAlarmInputState(const IAbstractAlarmInputObserver::Param& param)
{
    switch (param.iState)
    {
    case STATE_ONLINE:
        m_bOnline = true;
        NotifyNow(IAlarmInputObserver::ONLINE, 0, -1, -1);
        break;
    case STATE_OFFLINE:
        m_bOnline = false;
        NotifyNow(IAlarmInputObserver::OFFLINE, 0, -1, -1);
        break;
    case STATE_REPORT:
        NotifyNow(IAlarmInputObserver::STATUS_REPORT, param.iValue1, param.iValue2, param.iValue3);
        break;
    case STATE_REMOVED:
    {
        m_bOnline = false;
        // The hub removes the node later, on the GUI thread.
        INetworkDataHub* hub = Tamber::CSingleton<CInterfaceSet>::Instance()->GetINetworkDataHub();
        if (hub != nullptr)
        {
            hub->DeleteAlarmInput(GetGroupID(), GetID());
        }
        break;
    }
    default:
        break;
    }
}

std::string CAlarmInputNode::GetAlarmInputName() const
{
    SharedLock lock(*m_pLock);
    return m_strName;
}

std::uint64_t CAlarmInputNode::GetSequence() const
{
    return NodeCommon::GetSequence(*this, m_uiSequence);
}

int CAlarmInputNode::GetAlarmInputNo() const
{
    SharedLock lock(*m_pLock);
    return m_pElement != nullptr ? m_pElement->GetAlarmInputNo() : -1;
}

int CAlarmInputNode::GetAlarmInputType() const
{
    SharedLock lock(*m_pLock);
    return m_pElement != nullptr ? m_pElement->GetAlarmInputType() : 0;
}

int CAlarmInputNode::GetRelatedChannelNo() const
{
    SharedLock lock(*m_pLock);
    return m_pElement != nullptr ? m_pElement->GetRelatedChannelNo() : -1;
}

AlarmInputStruct CAlarmInputNode::ToStruct() const
{
    AlarmInputStruct record;
    SharedLock lock(*m_pLock);
    record.strPluginID = m_strPluginID;
    record.uiAlarmInputID = GetID();
    record.strAlarmInputName = m_strName;
    const IAbstractAlarmInput* element = m_pElement;
    if (element == nullptr)
    {
        lock.unlock();
        record.uiGroupID = GetGroupID();
        record.strGroupName = GetGroupName();
        return record;
    }
    NodeCommon::CopyDeviceFields(record, *element);
    record.uiGroupID = GetGroupID();
    record.strGroupName = GetGroupName();
    record.uiAbsAlarmInputID = element->GetAlarmInputID();
    record.iAlarmInputType = element->GetAlarmInputType();
    record.iAlarmInputNo = element->GetAlarmInputNo();
    record.bOnline = IsOnline();
    record.iRelatedChannelNo = element->GetRelatedChannelNo();
    return record;
}

bool CAlarmInputNode::RefreshName()
{
    std::string name;
    return NodeCommon::ComposeName<true>(*m_pLock, m_pElement, &IAbstractAlarmInput::GetAlarmInputName, name) &&
           SetNickName(name);
}

bool CAlarmInputNode::SetNickName(const std::string& name)
{
    const auto notify = [this, &name]
    {
        IAlarmInputObserver::Param param;
        param.uiAlarmInputID = GetID();
        param.iType = IAlarmInputObserver::RENAMED;
        param.strName = name;
        AddToNotifyQueue(param);
    };
    return NodeCommon::SetNickName<AlarmInputNodeSession>(*this, *m_pLock, m_strName, name, notify);
}

bool CAlarmInputNode::SetGroup(CGroup* group)
{
    return NodeCommon::SetGroup<AlarmInputNodeSession>(*this, group);
}

bool CAlarmInputNode::SetSequence(std::uint64_t sequence)
{
    return NodeCommon::SetSequence(*this, m_uiSequence, sequence);
}

void CAlarmInputNode::SaveSequence()
{
    AlarmInputNodeSession::UpdateSequence(m_uiSequence.load(), GetID());
}

bool CAlarmInputNode::MatchAbstractAlarmInput(const IAbstractAlarmInput* element) const
{
    return NodeCommon::Match(*m_pLock, m_pElement, element, &IAbstractAlarmInput::GetAlarmInputGUID,
                             &IAbstractAlarmInput::GetPluginID);
}

bool CAlarmInputNode::AttachAbsAlarmInput(IAbstractAlarmInput* element)
{
    return NodeCommon::Attach(*m_pLock, m_pElement, element, [this](IAbstractAlarmInput* bound) { BindNTS(bound); });
}

void CAlarmInputNode::Invalid()
{
    NodeCommon::Invalid<IAbstractAlarmInputObserver>(
        *this, *m_pLock, m_pElement, this,
        [](IAbstractAlarmInput* element)
        { Tamber::CSingleton<CInterfaceSet>::Instance()->DestroyAlarmInputCopy(element); });
}

bool CAlarmInputNode::GetEvent(TriggerActionStruct& action, Event::EventType type) const
{
    SharedLock lock(*m_pLock);
    return m_pElement != nullptr && m_pElement->GetEvent(action, type);
}

bool CAlarmInputNode::SetEvent(Event::EventType type, const TriggerActionStruct& action)
{
    SharedLock lock(*m_pLock);
    return m_pElement != nullptr && m_pElement->SetEvent(type, action);
}

bool CAlarmInputNode::RegisterObserver(IAlarmInputObserver* observer)
{
    return m_observers.RegisterObserver(observer);
}

bool CAlarmInputNode::AsyncUnregisterObserver(IAlarmInputObserver* observer)
{
    return m_observers.AsyncUnregisterObserver(observer);
}

bool CAlarmInputNode::SyncUnregisterObserver(IAlarmInputObserver* observer)
{
    return m_observers.SyncUnregisterObserver(observer);
}

void CAlarmInputNode::AddToNotifyQueue(const IAlarmInputObserver::Param& param)
{
    Tamber::CSingleton<Tamber::CMessageLoopForNotify>::Instance()->PostTask(
        m_factory.NewRunnableMethod(&CAlarmInputNode::NotifyObserversEIT, param));
}

void CAlarmInputNode::NotifyObserversEIT(const IAlarmInputObserver::Param& param)
{
    m_observers.NotifyObservers(&IAlarmInputObserver::UpdateAlarmInputState, param);
}

void CAlarmInputNode::BindNTS(IAbstractAlarmInput* element)
{
    m_pElement = element;
    element->RegisterObserver(this);
    m_bOnline = element->IsOnline();
}

void CAlarmInputNode::NotifyNow(int kind, int value1, int value2, int value3)
{
    IAlarmInputObserver::Param param;
    param.uiAlarmInputID = GetID();
    param.iType = kind;
    param.iValue1 = value1;
    param.iValue2 = value2;
    param.iValue3 = value3;
    NotifyObserversEIT(param);
}
} // namespace tessel
