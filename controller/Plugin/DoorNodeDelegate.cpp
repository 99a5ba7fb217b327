#include "controller/Plugin/DoorNodeDelegate.h"

#include "logical/Entity/DoorNode.h"

namespace tessel
{
CDoorNodeDelegate::CDoorNodeDelegate(const Tamber::CScopedRefptr<CDoorNode>& node) : m_pNode(node) {}

CDoorNodeDelegate::~CDoorNodeDelegate() = default;

unsigned int CDoorNodeDelegate::GetGroupID() const
{
    return m_pNode->GetGroupID();
}

std::string CDoorNodeDelegate::GetGroupName() const
{
    return m_pNode->GetGroupName();
}

std::string CDoorNodeDelegate::GetPluginID() const
{
    return m_pNode->GetPluginID();
}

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

std::string CDoorNodeDelegate::GetDeviceGUID() const
{
    return m_pNode->GetDeviceGUID();
}

unsigned int CDoorNodeDelegate::GetDeviceID() const
{
    return m_pNode->GetDeviceID();
}

int CDoorNodeDelegate::GetUserID() const
{
    return m_pNode->GetUserID();
}

std::string CDoorNodeDelegate::GetDeviceName() const
{
    return m_pNode->GetDeviceName();
}

Device::DeviceCategory CDoorNodeDelegate::GetDeviceCategoty() const
{
    return m_pNode->GetDeviceCategoty();
}

int CDoorNodeDelegate::GetCompanyType() const
{
    return m_pNode->GetCompanyType();
}

LoginParam CDoorNodeDelegate::GetLoginParam() const
{
    return m_pNode->GetLoginParam();
}

int CDoorNodeDelegate::GetDeviceType() const
{
    return m_pNode->GetDeviceType();
}

unsigned char CDoorNodeDelegate::GetCharEncodeType() const
{
    return m_pNode->GetCharEncodeType();
}

std::string CDoorNodeDelegate::GetSN() const
{
    return m_pNode->GetSN();
}

std::string CDoorNodeDelegate::GetIPAddress() const
{
    return m_pNode->GetIPAddress();
}

unsigned short CDoorNodeDelegate::GetPort() const
{
    return m_pNode->GetPort();
}

int CDoorNodeDelegate::GetStartAChanNo() const
{
    return m_pNode->GetStartAChanNo();
}

bool CDoorNodeDelegate::GetMultiStreamProto() const
{
    return m_pNode->GetMultiStreamProto();
}

unsigned char CDoorNodeDelegate::GetSupport2() const
{
    return m_pNode->GetSupport2();
}

std::string CDoorNodeDelegate::GetSoftwareVersion() const
{
    return m_pNode->GetSoftwareVersion();
}
} // namespace tessel
