#include "controller/Plugin/AlarmInputDelegate.h"

#include "logical/Entity/AlarmInputNode.h"

namespace tessel
{
CAlarmInputDelegate::CAlarmInputDelegate(const Tamber::CScopedRefptr<CAlarmInputNode>& node) : m_pNode(node) {}

CAlarmInputDelegate::~CAlarmInputDelegate() = default;

unsigned int CAlarmInputDelegate::GetGroupID() const
{
    return m_pNode->GetGroupID();
}

std::string CAlarmInputDelegate::GetGroupName() const
{
    return m_pNode->GetGroupName();
}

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

std::string CAlarmInputDelegate::GetPluginID() const
{
    return m_pNode->GetPluginID();
}

unsigned int CAlarmInputDelegate::GetDeviceID() const
{
    return m_pNode->GetDeviceID();
}

int CAlarmInputDelegate::GetUserID() const
{
    return m_pNode->GetUserID();
}

std::string CAlarmInputDelegate::GetDeviceName() const
{
    return m_pNode->GetDeviceName();
}

Device::DeviceCategory CAlarmInputDelegate::GetDeviceCategoty() const
{
    return m_pNode->GetDeviceCategoty();
}

int CAlarmInputDelegate::GetCompanyType() const
{
    return m_pNode->GetCompanyType();
}

LoginParam CAlarmInputDelegate::GetLoginParam() const
{
    return m_pNode->GetLoginParam();
}

int CAlarmInputDelegate::GetDeviceType() const
{
    return m_pNode->GetDeviceType();
}

unsigned char CAlarmInputDelegate::GetCharEncodeType() const
{
    return m_pNode->GetCharEncodeType();
}

std::string CAlarmInputDelegate::GetSN() const
{
    return m_pNode->GetSN();
}

std::string CAlarmInputDelegate::GetIPAddress() const
{
    return m_pNode->GetIPAddress();
}

unsigned short CAlarmInputDelegate::GetPort() const
{
    return m_pNode->GetPort();
}

int CAlarmInputDelegate::GetStartAChanNo() const
{
    return m_pNode->GetStartAChanNo();
}

bool CAlarmInputDelegate::GetMultiStreamProto() const
{
    return m_pNode->GetMultiStreamProto();
}

unsigned char CAlarmInputDelegate::GetSupport2() const
{
    return m_pNode->GetSupport2();
}

std::string CAlarmInputDelegate::GetSoftwareVersion() const
{
    return m_pNode->GetSoftwareVersion();
}

std::string CAlarmInputDelegate::GetDeviceGUID() const
{
    return m_pNode->GetDeviceGUID();
}
} // namespace tessel
