#include "controller/Plugin/RegionDelegate.h"

#include "logical/Entity/RegionNode.h"

namespace tessel
{
template class CDeviceElementDelegate<IRegion, CRegionNode>;

CRegionDelegate::CRegionDelegate(const Tamber::CScopedRefptr<CRegionNode>& node) : CDeviceElementDelegate(node) {}

CRegionDelegate::~CRegionDelegate() = default;

unsigned int CRegionDelegate::GetRegionID() const
{
    return m_pNode->GetRegionID();
}

unsigned int CRegionDelegate::GetAbstractRegionID() const
{
    return m_pNode->GetAbsRegionID();
}

std::string CRegionDelegate::GetAbstractRegionGUID() const
{
    return m_pNode->GetAbsRegionGUID();
}

std::string CRegionDelegate::GetRegionName() const
{
    return m_pNode->GetRegionName();
}

int CRegionDelegate::GetRegionNo() const
{
    return m_pNode->GetRegionNo();
}

bool CRegionDelegate::IsOnline() const
{
    return m_pNode->IsOnline();
}

RegionStruct CRegionDelegate::ToStruct() const
{
    return m_pNode->ToStruct();
}

bool CRegionDelegate::RefreshName()
{
    return m_pNode->RefreshName();
}

bool CRegionDelegate::GetEvent(TriggerMultiCameraActionStruct& action, Event::EventType type) const
{
    return m_pNode->GetEvent(action, type);
}

bool CRegionDelegate::SetEvent(Event::EventType type, const TriggerMultiCameraActionStruct& action)
{
    return m_pNode->SetEvent(type, action);
}

bool CRegionDelegate::RegisterObserver(IRegionObserver* observer)
{
    return m_pNode->RegisterObserver(observer);
}

bool CRegionDelegate::AsyncUnregisterObserver(IRegionObserver* observer)
{
    return m_pNode->AsyncUnregisterObserver(observer);
}

bool CRegionDelegate::SyncUnregisterObserver(IRegionObserver* observer)
{
    return m_pNode->SyncUnregisterObserver(observer);
}
} // namespace tessel
