#include "controller/Plugin/AlarmOutputNodeDelegate.h"

#include "logical/Entity/AlarmOutputNode.h"

namespace tessel
{
template class CDeviceElementDelegate<IAlarmOutput, CAlarmOutputNode>;

CAlarmOutputNodeDelegate::CAlarmOutputNodeDelegate(const Tamber::CScopedRefptr<CAlarmOutputNode>& node)
    : CDeviceElementDelegate(node)
{
}

CAlarmOutputNodeDelegate::~CAlarmOutputNodeDelegate() = default;

unsigned int CAlarmOutputNodeDelegate::GetAlarmOutputID() const
{
    return m_pNode->GetAlarmOutputID();
}

std::string CAlarmOutputNodeDelegate::GetAbstractAlarmOutputGUID() const
{
    return m_pNode->GetAbsAlarmOutputGUID();
}

std::string CAlarmOutputNodeDelegate::GetAlarmOutputName() const
{
    return m_pNode->GetAlarmOutputName();
}

int CAlarmOutputNodeDelegate::GetAlarmOutputNo() const
{
    return m_pNode->GetAlarmOutputNo();
}

AlarmOutputStruct CAlarmOutputNodeDelegate::ToStruct() const
{
    return m_pNode->ToStruct();
}

bool CAlarmOutputNodeDelegate::RefreshName()
{
    return m_pNode->RefreshName();
}

bool CAlarmOutputNodeDelegate::IsOnline() const
{
    return m_pNode->IsOnline();
}

bool CAlarmOutputNodeDelegate::IsOpened() const
{
    return m_pNode->IsOpened();
}

bool CAlarmOutputNodeDelegate::SetOpened(bool open)
{
    return m_pNode->SetOpened(open);
}

bool CAlarmOutputNodeDelegate::GetEvent(TriggerActionStruct& action, Event::EventType type) const
{
    return m_pNode->GetEvent(action, type);
}

bool CAlarmOutputNodeDelegate::SetEvent(Event::EventType type, const TriggerActionStruct& action)
{
    return m_pNode->SetEvent(type, action);
}

bool CAlarmOutputNodeDelegate::RegisterObserver(IAlarmOutputObserver* observer)
{
    return m_pNode->RegisterObserver(observer);
}

bool CAlarmOutputNodeDelegate::AsyncUnregisterObserver(IAlarmOutputObserver* observer)
{
    return m_pNode->AsyncUnregisterObserver(observer);
}

bool CAlarmOutputNodeDelegate::SyncUnregisterObserver(IAlarmOutputObserver* observer)
{
    return m_pNode->SyncUnregisterObserver(observer);
}

unsigned int CAlarmOutputNodeDelegate::GetAbstractAlarmOutputID() const
{
    return m_pNode->GetAbsAlarmOutputID();
}
} // namespace tessel
