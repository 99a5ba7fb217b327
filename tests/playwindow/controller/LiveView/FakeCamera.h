#pragma once
// A camera that is nothing but its record: what the live view reads of a camera.

#include <PluginAPI/Plugin/ICamera.h>

namespace tessel::test
{
class CLiveViewCamera : public ICamera
{
public:
    explicit CLiveViewCamera(const CameraStruct& record) : m_record(record) {}

    CameraStruct m_record;
    unsigned int m_uiTranscoderID = 0xFFFFFFFF;
    std::string m_strSoftwareVersion = "V5.5.0";
    IAbstractChannel::QueltChannelCapability m_quelt;

    std::string GetPluginID() const override { return m_record.strPluginID; }
    unsigned int GetGroupID() const override { return m_record.uiGroupID; }
    std::string GetGroupName() const override { return m_record.strGroupName; }
    unsigned int GetDeviceID() const override { return m_record.uiDeviceID; }
    int GetUserID() const override { return m_record.iUserID; }
    std::string GetDeviceName() const override { return m_record.strDeviceName; }
    Device::DeviceCategory GetDeviceCategoty() const override { return m_record.eDeviceCategory; }
    int GetCompanyType() const override { return m_record.iCompanyType; }
    LoginParam GetLoginParam() const override { return m_record.stLoginParam; }
    int GetDeviceType() const override { return m_record.iDeviceType; }
    unsigned char GetCharEncodeType() const override { return m_record.byCharEncodeType; }
    std::string GetSN() const override { return m_record.strSN; }
    std::string GetIPAddress() const override { return m_record.strIPAddress; }
    unsigned short GetPort() const override { return m_record.usPort; }
    int GetStartAChanNo() const override { return m_record.iStartAChanNo; }
    bool GetMultiStreamProto() const override { return false; }
    unsigned char GetSupport2() const override { return 0; }
    std::string GetSoftwareVersion() const override { return m_strSoftwareVersion; }
    std::string GetDeviceGUID() const override { return m_record.strDeviceGUID; }
    unsigned int GetCameraID() const override { return m_record.uiCameraID; }
    std::string GetCameraName() const override { return m_record.strCameraName; }
    unsigned int GetChannelID() const override { return static_cast<unsigned int>(m_record.iChannelID); }
    std::string GetChannelGUID() const override { return m_record.strChannelGUID; }
    int GetChannelType() const override { return m_record.iChannelType; }
    int GetChannelNo() const override { return m_record.iChannelNo; }
    std::string GetStorageServerGUID() const override { return m_record.strStorageServerGUID; }
    Stream::StreamType GetStreamType() const override { return m_record.eStreamType; }
    Stream::StreamType GetPlaybackStreamType() const override { return m_record.ePlaybackStreamType; }
    Stream::ProtocolType GetProtocolType() const override { return m_record.eProtocolType; }
    Stream::PreviewMode GetPreviewMode() const override { return m_record.ePreviewMode; }
    Stream::RotateType GetRotateType() const override { return m_record.eRotateType; }
    Stream::StreamProtocolType GetStreamProtocolType() const override { return m_record.eStreamProtocolType; }
    unsigned int GetSMSID() const override { return 0xFFFFFFFF; }
    bool IsEnable() const override { return true; }
    bool IsOnline() const override { return true; }
    CameraStruct ToStruct() const override { return m_record; }
    bool SetStreamType(Stream::StreamType) override { return false; }
    bool SetPreviewMode(Stream::PreviewMode) override { return false; }
    unsigned int GetStreamTypeDisplay() override { return m_record.uiStreamTypeDisplay; }
    bool SetStreamTypeDisplay(unsigned int) override { return false; }
    bool RefreshName() override { return false; }
    int GetStartDChanNo() const override { return m_record.iStartDChanNo; }
    int GetTalkStartDChanNo() const override { return m_record.iTalkStartDChanNo; }
    unsigned int GetTranscoderStreamIDInfoID() const override { return m_uiTranscoderID; }
    bool SetTranscoderStreamIDInfoID(unsigned int) override { return false; }
    std::string GetStreamKey() const override { return m_record.strStreamKey; }
    IAbstractChannel::QueltChannelCapability GetQueltChannelCapability() const override { return m_quelt; }
    bool SetVideoLevel(Stream::QueltVideoClarity) const override { return false; }
    Stream::QueltVideoClarity GetVideoLevel() const override { return {}; }
    IAbstractChannel::FECPlaceType GetFECPlaceType() const override { return {}; }
    bool SetFECPlaceType(IAbstractChannel::FECPlaceType) override { return false; }
    unsigned int GetDoorID() const override { return m_record.uiDoorID; }
    bool SetDoorID(unsigned int) override { return false; }
    IAbstractChannel::KestrovaPlayBackStruct GetKestrovaPlayBackParam() const override { return {}; }
    bool SetKestrovaPlayBackParam(IAbstractChannel::KestrovaPlayBackStruct) override { return false; }
    bool GetEvent(TriggerActionStruct&, Event::EventType) const override { return false; }
    bool SetEvent(Event::EventType, const TriggerActionStruct&) override { return false; }
    IAbstractPTZ* GetAbstractPTZ() override { return nullptr; }
    bool RegisterObserver(ICameraObserver*) override { return false; }
    bool AsyncUnregisterObserver(ICameraObserver*) override { return false; }
    bool SyncUnregisterObserver(ICameraObserver*) override { return false; }
};
} // namespace tessel::test
