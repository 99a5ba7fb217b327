#pragma once
// A camera of the statistics searches: only the record and the values the searches read.

#include <PluginAPI/Entity/LoginParam.h>
#include <PluginAPI/Plugin/ICamera.h>

namespace tessel::test
{
class CStatisticsCamera : public ICamera
{
public:
    CameraStruct record;
    bool online = true;
    int channelType = 0;
    std::string storageGUID;
    LoginParam login;
    std::string serial;

    std::string GetPluginID() const override { return {}; }
    unsigned int GetGroupID() const override { return record.uiGroupID; }
    std::string GetGroupName() const override { return {}; }
    unsigned int GetDeviceID() const override { return {}; }
    int GetUserID() const override { return record.iUserID; }
    std::string GetDeviceName() const override { return {}; }
    Device::DeviceCategory GetDeviceCategoty() const override { return {}; }
    int GetCompanyType() const override { return {}; }
    LoginParam GetLoginParam() const override { return login; }
    int GetDeviceType() const override { return {}; }
    unsigned char GetCharEncodeType() const override { return {}; }
    std::string GetSN() const override { return serial; }
    std::string GetIPAddress() const override { return login.strAddress; }
    unsigned short GetPort() const override { return login.usPort; }
    int GetStartAChanNo() const override { return {}; }
    bool GetMultiStreamProto() const override { return {}; }
    unsigned char GetSupport2() const override { return {}; }
    std::string GetSoftwareVersion() const override { return {}; }
    std::string GetDeviceGUID() const override { return record.strDeviceGUID; }
    unsigned int GetCameraID() const override { return record.uiCameraID; }
    std::string GetCameraName() const override { return record.strCameraName; }
    unsigned int GetChannelID() const override { return {}; }
    std::string GetChannelGUID() const override { return {}; }
    int GetChannelType() const override { return channelType; }
    int GetChannelNo() const override { return record.iChannelNo; }
    std::string GetStorageServerGUID() const override { return storageGUID; }
    Stream::StreamType GetStreamType() const override { return {}; }
    Stream::StreamType GetPlaybackStreamType() const override { return {}; }
    Stream::ProtocolType GetProtocolType() const override { return {}; }
    Stream::PreviewMode GetPreviewMode() const override { return {}; }
    Stream::RotateType GetRotateType() const override { return {}; }
    Stream::StreamProtocolType GetStreamProtocolType() const override { return {}; }
    unsigned int GetSMSID() const override { return {}; }
    bool IsEnable() const override { return true; }
    bool IsOnline() const override { return online; }
    CameraStruct ToStruct() const override { return record; }
    bool SetStreamType(Stream::StreamType) override { return {}; }
    bool SetPreviewMode(Stream::PreviewMode) override { return {}; }
    unsigned int GetStreamTypeDisplay() override { return {}; }
    bool SetStreamTypeDisplay(unsigned int) override { return {}; }
    bool RefreshName() override { return {}; }
    int GetStartDChanNo() const override { return {}; }
    int GetTalkStartDChanNo() const override { return {}; }
    unsigned int GetTranscoderStreamIDInfoID() const override { return {}; }
    bool SetTranscoderStreamIDInfoID(unsigned int) override { return {}; }
    std::string GetStreamKey() const override { return {}; }
    IAbstractChannel::QueltChannelCapability GetQueltChannelCapability() const override { return {}; }
    bool SetVideoLevel(Stream::QueltVideoClarity) const override { return {}; }
    Stream::QueltVideoClarity GetVideoLevel() const override { return {}; }
    IAbstractChannel::FECPlaceType GetFECPlaceType() const override { return {}; }
    bool SetFECPlaceType(IAbstractChannel::FECPlaceType) override { return {}; }
    unsigned int GetDoorID() const override { return {}; }
    bool SetDoorID(unsigned int) override { return {}; }
    IAbstractChannel::KestrovaPlayBackStruct GetKestrovaPlayBackParam() const override { return {}; }
    bool SetKestrovaPlayBackParam(IAbstractChannel::KestrovaPlayBackStruct) override { return {}; }
    bool GetEvent(TriggerActionStruct&, Event::EventType) const override { return {}; }
    bool SetEvent(Event::EventType, const TriggerActionStruct&) override { return {}; }
    IAbstractPTZ* GetAbstractPTZ() override { return {}; }
    bool RegisterObserver(ICameraObserver*) override { return {}; }
    bool AsyncUnregisterObserver(ICameraObserver*) override { return {}; }
    bool SyncUnregisterObserver(ICameraObserver*) override { return {}; }
};
} // namespace tessel::test
