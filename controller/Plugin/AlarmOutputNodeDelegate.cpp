#include "controller/Plugin/AlarmOutputNodeDelegate.h"

#include "logical/Entity/AlarmOutputNode.h"

namespace tessel
{
CAlarmOutputNodeDelegate::CAlarmOutputNodeDelegate(const Tamber::CScopedRefptr<CAlarmOutputNode>& node) : m_pNode(node)
{
}

CAlarmOutputNodeDelegate::~CAlarmOutputNodeDelegate() = default;

unsigned int CAlarmOutputNodeDelegate::GetGroupID() const
{
    return m_pNode->GetGroupID();
}

std::string CAlarmOutputNodeDelegate::GetGroupName() const
{
    return m_pNode->GetGroupName();
}

std::string CAlarmOutputNodeDelegate::GetPluginID() const
{
    return m_pNode->GetPluginID();
}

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

std::string CAlarmOutputNodeDelegate::GetDeviceGUID() const
{
    return m_pNode->GetDeviceGUID();
}

unsigned int CAlarmOutputNodeDelegate::GetAbstractAlarmOutputID() const
{
    return m_pNode->GetAbsAlarmOutputID();
}

unsigned int CAlarmOutputNodeDelegate::GetDeviceID() const
{
    return m_pNode->GetDeviceID();
}

int CAlarmOutputNodeDelegate::GetUserID() const
{
    return m_pNode->GetUserID();
}

std::string CAlarmOutputNodeDelegate::GetDeviceName() const
{
    return m_pNode->GetDeviceName();
}

Device::DeviceCategory CAlarmOutputNodeDelegate::GetDeviceCategoty() const
{
    return m_pNode->GetDeviceCategoty();
}

int CAlarmOutputNodeDelegate::GetCompanyType() const
{
    return m_pNode->GetCompanyType();
}

LoginParam CAlarmOutputNodeDelegate::GetLoginParam() const
{
    return m_pNode->GetLoginParam();
}

int CAlarmOutputNodeDelegate::GetDeviceType() const
{
    return m_pNode->GetDeviceType();
}

unsigned char CAlarmOutputNodeDelegate::GetCharEncodeType() const
{
    return m_pNode->GetCharEncodeType();
}

std::string CAlarmOutputNodeDelegate::GetSN() const
{
    return m_pNode->GetSN();
}

std::string CAlarmOutputNodeDelegate::GetIPAddress() const
{
    return m_pNode->GetIPAddress();
}

unsigned short CAlarmOutputNodeDelegate::GetPort() const
{
    return m_pNode->GetPort();
}

int CAlarmOutputNodeDelegate::GetStartAChanNo() const
{
    return m_pNode->GetStartAChanNo();
}

bool CAlarmOutputNodeDelegate::GetMultiStreamProto() const
{
    return m_pNode->GetMultiStreamProto();
}

unsigned char CAlarmOutputNodeDelegate::GetSupport2() const
{
    return m_pNode->GetSupport2();
}

std::string CAlarmOutputNodeDelegate::GetSoftwareVersion() const
{
    return m_pNode->GetSoftwareVersion();
}
} // namespace tessel
