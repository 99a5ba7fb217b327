#include "logical/Entity/DoorNode.h"

#include "logical/Entity/DatabaseSession/ACSDoorNodeSession.h"
#include "logical/Entity/Group.h"
#include "logical/Entity/GroupNodeImpl.h"
#include "logical/InterfaceSet.h"
#include <PluginAPI/Device/AbstractNorvDeviceManager.h>

#include <Tamber/MessageLoop.h>
#include <Tamber/Singleton.h>

#include <boost/thread/locks.hpp>
#include <boost/thread/shared_mutex.hpp>

namespace tessel
{
template class CGroupNode<IAbstractACSDoor, ACSDoorNodeSession>;

namespace
{
using SharedLock = boost::shared_lock<boost::shared_mutex>;
using ExclusiveLock = boost::unique_lock<boost::shared_mutex>;

// State codes of IACSDoorObserver::Param.
enum DoorState
{
    STATE_ONLINE = 1,
    STATE_OFFLINE = 2,
    STATE_NAME_CHANGED = 3,
    STATE_REMOVED = 1000
};
} // namespace

CDoorNode::CDoorNode(unsigned int id, const std::string& name, CGroup* group, IAbstractACSDoor* element,
                     std::uint64_t sequence)
    : CGroupNode(id, name, group, sequence, element->GetPluginID(), 0xFFFFFFFF, element->GetDoorGUID())
{
    BindNTS(element);
}

CDoorNode::CDoorNode(unsigned int id, const std::string& name, CGroup* group, unsigned int absDoorId,
                     const std::string& guid, const std::string& pluginId, std::uint64_t sequence)
    : CGroupNode(id, name, group, sequence, pluginId, absDoorId, guid)
{
}

CDoorNode::~CDoorNode()
{
    // No notification may run on a node that is going.
    m_factory.RevokeAll();
}

void CDoorNode::UpdateACSDoorState(const IACSDoorObserver::Param& param)
{
    // The flag is set before the notice is posted, so observers read the new state; every report is
    // passed on, also a repeated one.
    switch (param.iState)
    {
    case STATE_ONLINE:
        m_bOnline = true;
        PostKind(IDoorObserver::ONLINE);
        break;
    case STATE_OFFLINE:
        m_bOnline = false;
        PostKind(IDoorObserver::OFFLINE);
        break;
    case STATE_NAME_CHANGED:
        RefreshName();
        break;
    case STATE_REMOVED:
        m_bOnline = false;
        PostKind(IDoorObserver::REMOVED);
        break;
    default:
        break;
    }
}

int CDoorNode::GetDoorNo() const
{
    return AskElement(-1, &IAbstractACSDoor::GetDoorNo);
}

DoorStruct CDoorNode::ToStruct() const
{
    DoorStruct record;
    SharedLock lock(*m_pLock);
    record.DoorID = GetID();
    record.DoorName = m_strName;
    record.AbsDoorID = m_uiAbsID;
    const IAbstractACSDoor* element = CopyBoundFieldsNTS(record);
    if (element == nullptr)
    {
        // Without an element neither the plug-in ID nor the group is filled.
        return record;
    }
    record.GroupID = static_cast<int>(GetGroupID());
    record.GroupName = GetGroupName();
    record.DoorNo = element->GetDoorNo();
    return record;
}

bool CDoorNode::RefreshName()
{
    std::string name;
    return NodeCommon::ComposeName<false>(*m_pLock, m_pElement, &IAbstractACSDoor::GetDoorName, name) &&
           SetNickName(name);
}

bool CDoorNode::SetNickName(const std::string& name)
{
    const auto notify = [this, &name]
    {
        IDoorObserver::Param param;
        param.DoorID = GetID();
        param.Kind = IDoorObserver::RENAMED;
        param.Name = name;
        param.DoorNo = GetDoorNo();
        Post(param);
    };
    return NodeCommon::SetNickName<ACSDoorNodeSession>(*this, *m_pLock, m_strName, name, notify);
}

bool CDoorNode::MatchAbstractDoor(const IAbstractACSDoor* element) const
{
    return NodeCommon::Match(*m_pLock, m_pElement, element, &IAbstractACSDoor::GetDoorGUID,
                             &IAbstractACSDoor::GetPluginID);
}

bool CDoorNode::AttachAbsDoor(IAbstractACSDoor* element)
{
    return NodeCommon::Attach(*m_pLock, m_pElement, element, [this](IAbstractACSDoor* bound) { BindNTS(bound); });
}

void CDoorNode::Invalid()
{
    NodeCommon::Invalid<IACSDoorObserver>(
        *this, *m_pLock, m_pElement, this,
        [](IAbstractACSDoor* element)
        {
            // Doors come only from the maker's devices.
            IAbstractNorvDeviceManager* manager =
                Tamber::CSingleton<CInterfaceSet>::Instance()->GetIAbstractNorvDeviceManager();
            if (manager != nullptr)
            {
                manager->DestroyDoorCopy(element);
            }
        });
}

bool CDoorNode::GetEvent(TriggerActionStruct& action, Event::EventType type) const
{
    return AskElement(false, &IAbstractACSDoor::GetEvent, action, type);
}

bool CDoorNode::SetEvent(Event::EventType type, const TriggerActionStruct& action)
{
    return AskElement(false, &IAbstractACSDoor::SetEvent, type, action);
}

void CDoorNode::SetDoorVisible(bool visible)
{
    SharedLock lock(*m_pLock);
    if (m_pElement != nullptr)
    {
        m_pElement->SetDoorVisible(visible);
    }
}

void CDoorNode::NotifyObserversEIT(const IDoorObserver::Param& param)
{
    NotifyObservers(&IDoorObserver::UpdateDoorState, param);
}

void CDoorNode::BindNTS(IAbstractACSDoor* element)
{
    m_pElement = element;
    element->RegisterObserver(this);
    m_bOnline = element->IsOnline();
}

void CDoorNode::Post(const IDoorObserver::Param& param)
{
    Tamber::CSingleton<Tamber::CMessageLoopForNotify>::Instance()->PostTask(
        m_factory.NewRunnableMethod(&CDoorNode::NotifyObserversEIT, param));
}

void CDoorNode::PostKind(int kind)
{
    IDoorObserver::Param param;
    param.DoorID = GetID();
    param.Kind = kind;
    Post(param);
}
} // namespace tessel
