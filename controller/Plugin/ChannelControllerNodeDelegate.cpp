#include "controller/Plugin/ChannelControllerNodeDelegate.h"

#include "logical/Entity/ChannelControllerNode.h"

namespace tessel
{
CChannelControllerNodeDelegate::CChannelControllerNodeDelegate(
    const Tamber::CScopedRefptr<CChannelControllerNode>& node)
    : m_pNode(node)
{
}

CChannelControllerNodeDelegate::~CChannelControllerNodeDelegate() = default;

unsigned int CChannelControllerNodeDelegate::GetGroupID() const
{
    return m_pNode->GetGroupID();
}

std::string CChannelControllerNodeDelegate::GetGroupName() const
{
    return m_pNode->GetGroupName();
}

std::string CChannelControllerNodeDelegate::GetPluginID() const
{
    return m_pNode->GetPluginID();
}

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

std::string CChannelControllerNodeDelegate::GetDeviceGUID() const
{
    return m_pNode->GetDeviceGUID();
}

unsigned int CChannelControllerNodeDelegate::GetDeviceID() const
{
    return m_pNode->GetDeviceID();
}

int CChannelControllerNodeDelegate::GetUserID() const
{
    return m_pNode->GetUserID();
}

std::string CChannelControllerNodeDelegate::GetDeviceName() const
{
    return m_pNode->GetDeviceName();
}

Device::DeviceCategory CChannelControllerNodeDelegate::GetDeviceCategoty() const
{
    return m_pNode->GetDeviceCategoty();
}

int CChannelControllerNodeDelegate::GetCompanyType() const
{
    return m_pNode->GetCompanyType();
}

LoginParam CChannelControllerNodeDelegate::GetLoginParam() const
{
    return m_pNode->GetLoginParam();
}

int CChannelControllerNodeDelegate::GetDeviceType() const
{
    return m_pNode->GetDeviceType();
}

unsigned char CChannelControllerNodeDelegate::GetCharEncodeType() const
{
    return m_pNode->GetCharEncodeType();
}

std::string CChannelControllerNodeDelegate::GetSN() const
{
    return m_pNode->GetSN();
}

std::string CChannelControllerNodeDelegate::GetIPAddress() const
{
    return m_pNode->GetIPAddress();
}

unsigned short CChannelControllerNodeDelegate::GetPort() const
{
    return m_pNode->GetPort();
}

int CChannelControllerNodeDelegate::GetStartAChanNo() const
{
    return m_pNode->GetStartAChanNo();
}

bool CChannelControllerNodeDelegate::GetMultiStreamProto() const
{
    return m_pNode->GetMultiStreamProto();
}

unsigned char CChannelControllerNodeDelegate::GetSupport2() const
{
    return m_pNode->GetSupport2();
}

std::string CChannelControllerNodeDelegate::GetSoftwareVersion() const
{
    return m_pNode->GetSoftwareVersion();
}
} // namespace tessel
