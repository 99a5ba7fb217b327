#include "controller/Plugin/RegionDelegate.h"

#include "logical/Entity/RegionNode.h"

namespace tessel
{
CRegionDelegate::CRegionDelegate(const Tamber::CScopedRefptr<CRegionNode>& node) : m_pNode(node) {}

CRegionDelegate::~CRegionDelegate() = default;

unsigned int CRegionDelegate::GetGroupID() const
{
    return m_pNode->GetGroupID();
}

std::string CRegionDelegate::GetGroupName() const
{
    return m_pNode->GetGroupName();
}

std::string CRegionDelegate::GetPluginID() const
{
    return m_pNode->GetPluginID();
}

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

std::string CRegionDelegate::GetDeviceGUID() const
{
    return m_pNode->GetDeviceGUID();
}

unsigned int CRegionDelegate::GetDeviceID() const
{
    return m_pNode->GetDeviceID();
}

int CRegionDelegate::GetUserID() const
{
    return m_pNode->GetUserID();
}

std::string CRegionDelegate::GetDeviceName() const
{
    return m_pNode->GetDeviceName();
}

Device::DeviceCategory CRegionDelegate::GetDeviceCategoty() const
{
    return m_pNode->GetDeviceCategoty();
}

int CRegionDelegate::GetCompanyType() const
{
    return m_pNode->GetCompanyType();
}

LoginParam CRegionDelegate::GetLoginParam() const
{
    return m_pNode->GetLoginParam();
}

int CRegionDelegate::GetDeviceType() const
{
    return m_pNode->GetDeviceType();
}

unsigned char CRegionDelegate::GetCharEncodeType() const
{
    return m_pNode->GetCharEncodeType();
}

std::string CRegionDelegate::GetSN() const
{
    return m_pNode->GetSN();
}

std::string CRegionDelegate::GetIPAddress() const
{
    return m_pNode->GetIPAddress();
}

unsigned short CRegionDelegate::GetPort() const
{
    return m_pNode->GetPort();
}

int CRegionDelegate::GetStartAChanNo() const
{
    return m_pNode->GetStartAChanNo();
}

bool CRegionDelegate::GetMultiStreamProto() const
{
    return m_pNode->GetMultiStreamProto();
}

unsigned char CRegionDelegate::GetSupport2() const
{
    return m_pNode->GetSupport2();
}

std::string CRegionDelegate::GetSoftwareVersion() const
{
    return m_pNode->GetSoftwareVersion();
}
} // namespace tessel
