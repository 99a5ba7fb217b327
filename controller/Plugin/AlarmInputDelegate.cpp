#include "controller/Plugin/AlarmInputDelegate.h"

#include "logical/Entity/AlarmInputNode.h"

namespace tessel
{
template class CDeviceElementDelegate<IAlarmInput, CAlarmInputNode>;

CAlarmInputDelegate::CAlarmInputDelegate(const Tamber::CScopedRefptr<CAlarmInputNode>& node)
    : CDeviceElementDelegate(node)
{
}

CAlarmInputDelegate::~CAlarmInputDelegate() = default;

unsigned int CAlarmInputDelegate::GetAlarmInputID() const
{
    return m_pNode->GetID();
}

std::string CAlarmInputDelegate::GetAlarmInputName() const
{
    return m_pNode->GetAlarmInputName();
}

unsigned int CAlarmInputDelegate::GetAbstractAlarmInputID() const
{
    return m_pNode->GetAbstractAlarmInputID();
}

std::string CAlarmInputDelegate::GetAbstractAlarmInputGUID() const
{
    return m_pNode->GetAbsAlarmInputGUID();
}

int CAlarmInputDelegate::GetAlarmInputType() const
{
    return m_pNode->GetAlarmInputType();
}

int CAlarmInputDelegate::GetAlarmInputNo() const
{
    return m_pNode->GetAlarmInputNo();
}

bool CAlarmInputDelegate::IsOnline() const
{
    return m_pNode->IsOnline();
}

int CAlarmInputDelegate::GetRelatedChannelNo() const
{
    return m_pNode->GetRelatedChannelNo();
}

AlarmInputStruct CAlarmInputDelegate::ToStruct() const
{
    return m_pNode->ToStruct();
}

bool CAlarmInputDelegate::RefreshName()
{
    return m_pNode->RefreshName();
}

bool CAlarmInputDelegate::GetEvent(TriggerActionStruct& action, Event::EventType type) const
{
    return m_pNode->GetEvent(action, type);
}

bool CAlarmInputDelegate::SetEvent(Event::EventType type, const TriggerActionStruct& action)
{
    return m_pNode->SetEvent(type, action);
}

bool CAlarmInputDelegate::RegisterObserver(IAlarmInputObserver* observer)
{
    return m_pNode->RegisterObserver(observer);
}

bool CAlarmInputDelegate::AsyncUnregisterObserver(IAlarmInputObserver* observer)
{
    return m_pNode->AsyncUnregisterObserver(observer);
}

bool CAlarmInputDelegate::SyncUnregisterObserver(IAlarmInputObserver* observer)
{
    return m_pNode->SyncUnregisterObserver(observer);
}
} // namespace tessel
