#pragma once

#include <PluginAPI/Plugin/ICamera.h>

#include <Tamber/ScopedRefptr.h>

namespace tessel
{
class CCamera;

// Holds one reference on its camera, so the camera outlives its deletion for as long as this copy lives
// and keeps answering from the invalidated node (its stored values, device defaults).
class CCameraDelegate : public ICamera
{
public:
    explicit CCameraDelegate(const Tamber::CScopedRefptr<CCamera>& node);
    ~CCameraDelegate() override;

    unsigned int GetGroupID() const override;
    std::string GetGroupName() const override;
    unsigned int GetCameraID() const override;
    std::string GetCameraName() const override;
    unsigned int GetChannelID() const override;
    std::string GetChannelGUID() const override;
    int GetChannelType() const override;
    int GetChannelNo() const override;
    std::string GetStorageServerGUID() const override;
    Stream::StreamType GetStreamType() const override;
    Stream::StreamType GetPlaybackStreamType() const override;
    Stream::ProtocolType GetProtocolType() const override;
    Stream::PreviewMode GetPreviewMode() const override;
    Stream::RotateType GetRotateType() const override;
    Stream::StreamProtocolType GetStreamProtocolType() const override;
    unsigned int GetSMSID() const override;
    bool IsEnable() const override;
    bool IsOnline() const override;
    CameraStruct ToStruct() const override;
    bool SetStreamType(Stream::StreamType type) override;
    bool SetPreviewMode(Stream::PreviewMode mode) override;
    unsigned int GetStreamTypeDisplay() override;
    bool SetStreamTypeDisplay(unsigned int type) override;
    bool RefreshName() override;
    int GetStartDChanNo() const override;
    int GetTalkStartDChanNo() const override;
    unsigned int GetTranscoderStreamIDInfoID() const override;
    bool SetTranscoderStreamIDInfoID(unsigned int id) override;
    std::string GetStreamKey() const override;
    IAbstractChannel::QueltChannelCapability GetQueltChannelCapability() const override;
    bool SetVideoLevel(Stream::QueltVideoClarity level) const override;
    Stream::QueltVideoClarity GetVideoLevel() const override;
    IAbstractChannel::FECPlaceType GetFECPlaceType() const override;
    bool SetFECPlaceType(IAbstractChannel::FECPlaceType type) override;
    unsigned int GetDoorID() const override;
    bool SetDoorID(unsigned int doorID) override;
    IAbstractChannel::KestrovaPlayBackStruct GetKestrovaPlayBackParam() const override;
    bool SetKestrovaPlayBackParam(IAbstractChannel::KestrovaPlayBackStruct param) override;
    bool GetEvent(TriggerActionStruct& action, Event::EventType type) const override;
    bool SetEvent(Event::EventType type, const TriggerActionStruct& action) override;
    IAbstractPTZ* GetAbstractPTZ() override;
    bool RegisterObserver(ICameraObserver* observer) override;
    bool AsyncUnregisterObserver(ICameraObserver* observer) override;
    bool SyncUnregisterObserver(ICameraObserver* observer) override;
    std::string GetPluginID() const override;
    unsigned int GetDeviceID() const override;
    std::string GetDeviceGUID() const override;
    int GetUserID() const override;
    std::string GetDeviceName() const override;
    Device::DeviceCategory GetDeviceCategoty() const override;
    int GetCompanyType() const override;
    LoginParam GetLoginParam() const override;
    int GetDeviceType() const override;
    unsigned char GetCharEncodeType() const override;
    std::string GetSN() const override;
    std::string GetIPAddress() const override;
    unsigned short GetPort() const override;
    bool GetMultiStreamProto() const override;
    unsigned char GetSupport2() const override;
    std::string GetSoftwareVersion() const override;
    int GetStartAChanNo() const override;
    virtual bool SetPlaybackStreamType(Stream::StreamType type);

private:
    Tamber::CScopedRefptr<CCamera> m_pNode;
};
} // namespace tessel
