#include "controller/Plugin/DoorNodeDelegate.h"

#include "logical/Entity/DoorNode.h"

namespace tessel
{
template class CDeviceElementDelegate<IDoor, CDoorNode>;

CDoorNodeDelegate::CDoorNodeDelegate(const Tamber::CScopedRefptr<CDoorNode>& node) : CDeviceElementDelegate(node) {}

CDoorNodeDelegate::~CDoorNodeDelegate() = default;

unsigned int CDoorNodeDelegate::GetDoorID() const
{
    return m_pNode->GetDoorID();
}

unsigned int CDoorNodeDelegate::GetAbstractDoorID() const
{
    return m_pNode->GetAbsDoorID();
}

std::string CDoorNodeDelegate::GetAbstractDoorGUID() const
{
    return m_pNode->GetAbsDoorGUID();
}

std::string CDoorNodeDelegate::GetDoorName() const
{
    return m_pNode->GetDoorName();
}

int CDoorNodeDelegate::GetDoorNo() const
{
    return m_pNode->GetDoorNo();
}

DoorStruct CDoorNodeDelegate::ToStruct() const
{
    return m_pNode->ToStruct();
}

bool CDoorNodeDelegate::RefreshName()
{
    return m_pNode->RefreshName();
}

bool CDoorNodeDelegate::IsOnline() const
{
    return m_pNode->IsOnline();
}

bool CDoorNodeDelegate::GetEvent(TriggerActionStruct& action, Event::EventType type) const
{
    return m_pNode->GetEvent(action, type);
}

bool CDoorNodeDelegate::SetEvent(Event::EventType type, const TriggerActionStruct& action)
{
    return m_pNode->SetEvent(type, action);
}

bool CDoorNodeDelegate::RegisterObserver(IDoorObserver* observer)
{
    return m_pNode->RegisterObserver(observer);
}

bool CDoorNodeDelegate::AsyncUnregisterObserver(IDoorObserver* observer)
{
    return m_pNode->AsyncUnregisterObserver(observer);
}

bool CDoorNodeDelegate::SyncUnregisterObserver(IDoorObserver* observer)
{
    return m_pNode->SyncUnregisterObserver(observer);
}
} // namespace tessel
