#include "controller/Plugin/QueltCameraDelegate.h"

#include "logical/Entity/QueltCamera.h"

namespace tessel
{
CQueltCameraDelegate::CQueltCameraDelegate(const Tamber::CScopedRefptr<CQueltCamera>& node) : m_pNode(node) {}

CQueltCameraDelegate::~CQueltCameraDelegate() = default;

unsigned int CQueltCameraDelegate::GetGroupID() const
{
    return m_pNode->GetGroupID();
}

std::string CQueltCameraDelegate::GetGroupName() const
{
    return m_pNode->GetGroupName();
}

unsigned int CQueltCameraDelegate::GetCameraID() const
{
    return m_pNode->GetID();
}

std::string CQueltCameraDelegate::GetCameraName() const
{
    return m_pNode->GetCameraName();
}

unsigned int CQueltCameraDelegate::GetChannelID() const
{
    return static_cast<unsigned int>(m_pNode->GetChannelID());
}

std::string CQueltCameraDelegate::GetChannelGUID() const
{
    return m_pNode->GetChannelGUID();
}

int CQueltCameraDelegate::GetChannelType() const
{
    return m_pNode->GetChannelType();
}

int CQueltCameraDelegate::GetChannelNo() const
{
    return m_pNode->GetChannelNo();
}

std::string CQueltCameraDelegate::GetStorageServerGUID() const
{
    return m_pNode->GetStorageServerGUID();
}

Stream::StreamType CQueltCameraDelegate::GetStreamType() const
{
    return m_pNode->GetStreamType();
}

Stream::StreamType CQueltCameraDelegate::GetPlaybackStreamType() const
{
    return m_pNode->GetPlaybackStreamType();
}

Stream::ProtocolType CQueltCameraDelegate::GetProtocolType() const
{
    return m_pNode->GetProtocolType();
}

Stream::PreviewMode CQueltCameraDelegate::GetPreviewMode() const
{
    return m_pNode->GetPreviewMode();
}

Stream::RotateType CQueltCameraDelegate::GetRotateType() const
{
    return m_pNode->GetRotateType();
}

Stream::StreamProtocolType CQueltCameraDelegate::GetStreamProtocolType() const
{
    return m_pNode->GetStreamProtocolType();
}

unsigned int CQueltCameraDelegate::GetSMSID() const
{
    return m_pNode->GetSMSID();
}

bool CQueltCameraDelegate::IsEnable() const
{
    return m_pNode->IsEnable();
}

bool CQueltCameraDelegate::IsOnline() const
{
    return m_pNode->IsOnline();
}

CameraStruct CQueltCameraDelegate::ToStruct() const
{
    return m_pNode->ToStruct();
}

bool CQueltCameraDelegate::SetStreamType(Stream::StreamType type)
{
    return m_pNode->SetStreamType(type);
}

bool CQueltCameraDelegate::SetPreviewMode(Stream::PreviewMode mode)
{
    return m_pNode->SetPreviewMode(mode);
}

unsigned int CQueltCameraDelegate::GetStreamTypeDisplay()
{
    return m_pNode->GetStreamTypeDisplay();
}

bool CQueltCameraDelegate::SetStreamTypeDisplay(unsigned int type)
{
    return m_pNode->SetStreamTypeDisplay(type);
}

bool CQueltCameraDelegate::RefreshName()
{
    return m_pNode->RefreshName();
}

int CQueltCameraDelegate::GetStartDChanNo() const
{
    return m_pNode->GetStartDChanNo();
}

int CQueltCameraDelegate::GetTalkStartDChanNo() const
{
    return m_pNode->GetTalkStartDChanNo();
}

unsigned int CQueltCameraDelegate::GetTranscoderStreamIDInfoID() const
{
    return m_pNode->GetTranscoderStreamIDInfoID();
}

bool CQueltCameraDelegate::SetTranscoderStreamIDInfoID(unsigned int id)
{
    return m_pNode->SetTranscoderStreamIDInfoID(id);
}

std::string CQueltCameraDelegate::GetStreamKey() const
{
    return m_pNode->GetStreamKey();
}

IAbstractChannel::QueltChannelCapability CQueltCameraDelegate::GetQueltChannelCapability() const
{
    return m_pNode->GetQueltChannelCapability();
}

bool CQueltCameraDelegate::SetVideoLevel(Stream::QueltVideoClarity level) const
{
    return m_pNode->SetVideoLevel(level);
}

Stream::QueltVideoClarity CQueltCameraDelegate::GetVideoLevel() const
{
    return m_pNode->GetVideoLevel();
}

IAbstractChannel::FECPlaceType CQueltCameraDelegate::GetFECPlaceType() const
{
    return IAbstractChannel::FEC_PLACE_NONE;
}

bool CQueltCameraDelegate::SetFECPlaceType(IAbstractChannel::FECPlaceType /*type*/)
{
    return true;
}

unsigned int CQueltCameraDelegate::GetDoorID() const
{
    return m_pNode->GetDoorID();
}

bool CQueltCameraDelegate::SetDoorID(unsigned int doorID)
{
    return m_pNode->SetDoorID(doorID);
}

IAbstractChannel::KestrovaPlayBackStruct CQueltCameraDelegate::GetKestrovaPlayBackParam() const
{
    return IAbstractChannel::KestrovaPlayBackStruct{};
}

bool CQueltCameraDelegate::SetKestrovaPlayBackParam(IAbstractChannel::KestrovaPlayBackStruct /*param*/)
{
    return true;
}

bool CQueltCameraDelegate::GetEvent(TriggerActionStruct& action, Event::EventType type) const
{
    return m_pNode->GetEvent(action, type);
}

bool CQueltCameraDelegate::SetEvent(Event::EventType type, const TriggerActionStruct& action)
{
    return m_pNode->SetEvent(type, action);
}

IAbstractPTZ* CQueltCameraDelegate::GetAbstractPTZ()
{
    return m_pNode->GetAbstractPTZ();
}

bool CQueltCameraDelegate::RegisterObserver(ICameraObserver* observer)
{
    return m_pNode->RegisterObserver(observer);
}

bool CQueltCameraDelegate::AsyncUnregisterObserver(ICameraObserver* observer)
{
    return m_pNode->AsyncUnregisterObserver(observer);
}

bool CQueltCameraDelegate::SyncUnregisterObserver(ICameraObserver* observer)
{
    return m_pNode->SyncUnregisterObserver(observer);
}

bool CQueltCameraDelegate::IsStreamKeyCorrect(const std::string& key) const
{
    return m_pNode->IsStreamKeyCorrect(key);
}

bool CQueltCameraDelegate::SetStreamKey(const std::string& key, bool allChannels) const
{
    return m_pNode->SetStreamKey(key, allChannels);
}

QueltCameraStruct CQueltCameraDelegate::ToQueltStruct() const
{
    return m_pNode->ToQueltStruct();
}

std::string CQueltCameraDelegate::GetPluginID() const
{
    return m_pNode->GetPluginID();
}

unsigned int CQueltCameraDelegate::GetDeviceID() const
{
    return m_pNode->GetDeviceID();
}

std::string CQueltCameraDelegate::GetDeviceGUID() const
{
    return std::string();
}

int CQueltCameraDelegate::GetUserID() const
{
    return m_pNode->GetUserID();
}

std::string CQueltCameraDelegate::GetDeviceName() const
{
    return m_pNode->GetDeviceName();
}

Device::DeviceCategory CQueltCameraDelegate::GetDeviceCategoty() const
{
    return m_pNode->GetDeviceCategoty();
}

int CQueltCameraDelegate::GetCompanyType() const
{
    return m_pNode->GetCompanyType();
}

LoginParam CQueltCameraDelegate::GetLoginParam() const
{
    return m_pNode->GetLoginParam();
}

int CQueltCameraDelegate::GetDeviceType() const
{
    return m_pNode->GetDeviceType();
}

unsigned char CQueltCameraDelegate::GetCharEncodeType() const
{
    return m_pNode->GetCharEncodeType();
}

std::string CQueltCameraDelegate::GetSN() const
{
    return m_pNode->GetSN();
}

std::string CQueltCameraDelegate::GetIPAddress() const
{
    return m_pNode->GetIPAddress();
}

unsigned short CQueltCameraDelegate::GetPort() const
{
    return m_pNode->GetPort();
}

int CQueltCameraDelegate::GetStartAChanNo() const
{
    return m_pNode->GetStartAChanNo();
}

bool CQueltCameraDelegate::SetPlaybackStreamType(Stream::StreamType type)
{
    return m_pNode->SetPlaybackStreamType(type);
}

unsigned char CQueltCameraDelegate::GetSupport2() const
{
    return m_pNode->GetSupport2();
}

std::string CQueltCameraDelegate::GetSoftwareVersion() const
{
    return m_pNode->GetSoftwareVersion();
}

bool CQueltCameraDelegate::GetMultiStreamProto() const
{
    return m_pNode->GetMultiStreamProto();
}

int CQueltCameraDelegate::GetQueltAccountID() const
{
    return m_pNode->GetQueltAccountID();
}

std::string CQueltCameraDelegate::GetAccountName() const
{
    return m_pNode->GetAccountName();
}

std::string CQueltCameraDelegate::GetDeviceInfo() const
{
    return m_pNode->GetDeviceInfo();
}

std::int64_t CQueltCameraDelegate::GetOpenQueltUserID() const
{
    return m_pNode->GetOpenQueltUserID();
}

bool CQueltCameraDelegate::IsEncrypt() const
{
    return m_pNode->IsEncrypt();
}
} // namespace tessel
