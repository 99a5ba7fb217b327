#include "controller/Plugin/CameraDelegate.h"

#include "logical/Entity/Camera.h"

namespace tessel
{
CCameraDelegate::CCameraDelegate(const Tamber::CScopedRefptr<CCamera>& node) : m_pNode(node) {}

CCameraDelegate::~CCameraDelegate() = default;

unsigned int CCameraDelegate::GetGroupID() const
{
    return m_pNode->GetGroupID();
}

std::string CCameraDelegate::GetGroupName() const
{
    return m_pNode->GetGroupName();
}

unsigned int CCameraDelegate::GetCameraID() const
{
    return m_pNode->GetID();
}

std::string CCameraDelegate::GetCameraName() const
{
    return m_pNode->GetCameraName();
}

unsigned int CCameraDelegate::GetChannelID() const
{
    return static_cast<unsigned int>(m_pNode->GetChannelID());
}

std::string CCameraDelegate::GetChannelGUID() const
{
    return m_pNode->GetChannelGUID();
}

int CCameraDelegate::GetChannelType() const
{
    return m_pNode->GetChannelType();
}

int CCameraDelegate::GetChannelNo() const
{
    return m_pNode->GetChannelNo();
}

std::string CCameraDelegate::GetStorageServerGUID() const
{
    return m_pNode->GetStorageServerGUID();
}

Stream::StreamType CCameraDelegate::GetStreamType() const
{
    return m_pNode->GetStreamType();
}

Stream::StreamType CCameraDelegate::GetPlaybackStreamType() const
{
    return m_pNode->GetPlaybackStreamType();
}

Stream::ProtocolType CCameraDelegate::GetProtocolType() const
{
    return m_pNode->GetProtocolType();
}

Stream::PreviewMode CCameraDelegate::GetPreviewMode() const
{
    return m_pNode->GetPreviewMode();
}

Stream::RotateType CCameraDelegate::GetRotateType() const
{
    return m_pNode->GetRotateType();
}

Stream::StreamProtocolType CCameraDelegate::GetStreamProtocolType() const
{
    return m_pNode->GetStreamProtocolType();
}

unsigned int CCameraDelegate::GetSMSID() const
{
    return m_pNode->GetSMSID();
}

bool CCameraDelegate::IsEnable() const
{
    return m_pNode->IsEnable();
}

bool CCameraDelegate::IsOnline() const
{
    return m_pNode->IsOnline();
}

CameraStruct CCameraDelegate::ToStruct() const
{
    return m_pNode->ToStruct();
}

bool CCameraDelegate::SetStreamType(Stream::StreamType type)
{
    return m_pNode->SetStreamType(type);
}

bool CCameraDelegate::SetPreviewMode(Stream::PreviewMode mode)
{
    return m_pNode->SetPreviewMode(mode);
}

unsigned int CCameraDelegate::GetStreamTypeDisplay()
{
    return m_pNode->GetStreamTypeDisplay();
}

bool CCameraDelegate::SetStreamTypeDisplay(unsigned int type)
{
    return m_pNode->SetStreamTypeDisplay(type);
}

bool CCameraDelegate::RefreshName()
{
    return m_pNode->RefreshName();
}

int CCameraDelegate::GetStartDChanNo() const
{
    return m_pNode->GetStartDChanNo();
}

int CCameraDelegate::GetTalkStartDChanNo() const
{
    return m_pNode->GetTalkStartDChanNo();
}

unsigned int CCameraDelegate::GetTranscoderStreamIDInfoID() const
{
    return m_pNode->GetTranscoderStreamIDInfoID();
}

bool CCameraDelegate::SetTranscoderStreamIDInfoID(unsigned int id)
{
    return m_pNode->SetTranscoderStreamIDInfoID(id);
}

std::string CCameraDelegate::GetStreamKey() const
{
    return m_pNode->GetStreamKey();
}

IAbstractChannel::QueltChannelCapability CCameraDelegate::GetQueltChannelCapability() const
{
    return m_pNode->GetQueltChannelCapability();
}

bool CCameraDelegate::SetVideoLevel(Stream::QueltVideoClarity level) const
{
    return m_pNode->SetVideoLevel(level);
}

Stream::QueltVideoClarity CCameraDelegate::GetVideoLevel() const
{
    return m_pNode->GetVideoLevel();
}

IAbstractChannel::FECPlaceType CCameraDelegate::GetFECPlaceType() const
{
    return m_pNode->GetFECPlaceType();
}

bool CCameraDelegate::SetFECPlaceType(IAbstractChannel::FECPlaceType type)
{
    return m_pNode->SetFECPlaceType(type);
}

unsigned int CCameraDelegate::GetDoorID() const
{
    return m_pNode->GetDoorID();
}

bool CCameraDelegate::SetDoorID(unsigned int doorID)
{
    return m_pNode->SetDoorID(doorID);
}

IAbstractChannel::KestrovaPlayBackStruct CCameraDelegate::GetKestrovaPlayBackParam() const
{
    return m_pNode->GetKestrovaPlayBackParam();
}

bool CCameraDelegate::SetKestrovaPlayBackParam(IAbstractChannel::KestrovaPlayBackStruct param)
{
    return m_pNode->SetKestrovaPlayBackParam(param);
}

bool CCameraDelegate::GetEvent(TriggerActionStruct& action, Event::EventType type) const
{
    return m_pNode->GetEvent(action, type);
}

bool CCameraDelegate::SetEvent(Event::EventType type, const TriggerActionStruct& action)
{
    return m_pNode->SetEvent(type, action);
}

IAbstractPTZ* CCameraDelegate::GetAbstractPTZ()
{
    return m_pNode->GetAbstractPTZ();
}

bool CCameraDelegate::RegisterObserver(ICameraObserver* observer)
{
    return m_pNode->RegisterObserver(observer);
}

bool CCameraDelegate::AsyncUnregisterObserver(ICameraObserver* observer)
{
    return m_pNode->AsyncUnregisterObserver(observer);
}

bool CCameraDelegate::SyncUnregisterObserver(ICameraObserver* observer)
{
    return m_pNode->SyncUnregisterObserver(observer);
}

std::string CCameraDelegate::GetPluginID() const
{
    return m_pNode->GetPluginID();
}

unsigned int CCameraDelegate::GetDeviceID() const
{
    return m_pNode->GetDeviceID();
}

std::string CCameraDelegate::GetDeviceGUID() const
{
    return m_pNode->GetDeviceGUID();
}

int CCameraDelegate::GetUserID() const
{
    return m_pNode->GetUserID();
}

std::string CCameraDelegate::GetDeviceName() const
{
    return m_pNode->GetDeviceName();
}

Device::DeviceCategory CCameraDelegate::GetDeviceCategoty() const
{
    return m_pNode->GetDeviceCategoty();
}

int CCameraDelegate::GetCompanyType() const
{
    return m_pNode->GetCompanyType();
}

LoginParam CCameraDelegate::GetLoginParam() const
{
    return m_pNode->GetLoginParam();
}

int CCameraDelegate::GetDeviceType() const
{
    return m_pNode->GetDeviceType();
}

unsigned char CCameraDelegate::GetCharEncodeType() const
{
    return m_pNode->GetCharEncodeType();
}

std::string CCameraDelegate::GetSN() const
{
    return m_pNode->GetSN();
}

std::string CCameraDelegate::GetIPAddress() const
{
    return m_pNode->GetIPAddress();
}

unsigned short CCameraDelegate::GetPort() const
{
    return m_pNode->GetPort();
}

bool CCameraDelegate::GetMultiStreamProto() const
{
    return m_pNode->GetMultiStreamProto();
}

unsigned char CCameraDelegate::GetSupport2() const
{
    return m_pNode->GetSupport2();
}

std::string CCameraDelegate::GetSoftwareVersion() const
{
    return m_pNode->GetSoftwareVersion();
}

int CCameraDelegate::GetStartAChanNo() const
{
    return m_pNode->GetStartAChanNo();
}

bool CCameraDelegate::SetPlaybackStreamType(Stream::StreamType type)
{
    return m_pNode->SetPlaybackStreamType(type);
}
} // namespace tessel
