#include "controller/Plugin/ChannelControllerNodeDelegate.h"

#include "logical/Entity/ChannelControllerNode.h"

namespace tessel
{
template class CDeviceElementDelegate<IChannelController, CChannelControllerNode>;

CChannelControllerNodeDelegate::CChannelControllerNodeDelegate(
    const Tamber::CScopedRefptr<CChannelControllerNode>& node)
    : CDeviceElementDelegate(node)
{
}

CChannelControllerNodeDelegate::~CChannelControllerNodeDelegate() = default;

unsigned int CChannelControllerNodeDelegate::GetChannelControllerID() const
{
    return m_pNode->GetChannelControllerID();
}

unsigned int CChannelControllerNodeDelegate::GetAbsControllerID() const
{
    return m_pNode->GetAbsControllerID();
}

std::string CChannelControllerNodeDelegate::GetAbstractControllerGUID() const
{
    return m_pNode->GetAbsControllerGUID();
}

std::string CChannelControllerNodeDelegate::GetControllerName() const
{
    return m_pNode->GetChannelControllerName();
}

int CChannelControllerNodeDelegate::GetControllerNo() const
{
    return m_pNode->GetControllerNo();
}

ChannelControllerStruct CChannelControllerNodeDelegate::ToStruct() const
{
    return m_pNode->ToStruct();
}

bool CChannelControllerNodeDelegate::RefreshName()
{
    return m_pNode->RefreshName();
}

bool CChannelControllerNodeDelegate::RegisterObserver(IChannelControllerObserver* observer)
{
    return m_pNode->RegisterObserver(observer);
}

bool CChannelControllerNodeDelegate::AsyncUnregisterObserver(IChannelControllerObserver* observer)
{
    return m_pNode->AsyncUnregisterObserver(observer);
}

bool CChannelControllerNodeDelegate::SyncUnregisterObserver(IChannelControllerObserver* observer)
{
    return m_pNode->SyncUnregisterObserver(observer);
}
} // namespace tessel
