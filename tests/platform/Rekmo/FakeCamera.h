/*
 * Provides a camera built from a plain CameraStruct, and the function through which the simulated
 * playback library turns a camera into its own record. A test fills a CameraStruct, wraps it in
 * the fake and hands the library a pointer to it; the installed reader then asks the fake for its
 * ID, name, login and channel number. Those answers come from the stored struct, and most other
 * calls answer with an empty value. The reader has to be installed before the library is given a
 * camera.
 */
#pragma once
// A camera with nothing behind it but its record: what the playback library reads of a camera.

#include <PluginAPI/Plugin/ICamera.h>

#include <Rekmo/Sim.h>

namespace RekmoTest
{
using namespace tessel;

// Copyable, since its state is a single record: a helper can return one by value and a test can
// put it on the heap. Code that keeps a pointer to it must not outlive it.
class CFakeCamera : public ICamera
{
public:
    explicit CFakeCamera(const CameraStruct& record) : m_record(record) {}

    // Here and below, {} gives the return type's empty value: an empty string, zero, false, a null
    // pointer or a default struct. A test that depends on such a getter has to back it with
    // m_record first.
    std::string GetPluginID() const override { return {}; }
    unsigned int GetGroupID() const override { return {}; }
    std::string GetGroupName() const override { return {}; }
    unsigned int GetDeviceID() const override { return {}; }
    int GetUserID() const override { return m_record.iUserID; }
    std::string GetDeviceName() const override { return {}; }
    Device::DeviceCategory GetDeviceCategoty() const override { return {}; }
    int GetCompanyType() const override { return {}; }
    LoginParam GetLoginParam() const override { return {}; }
    int GetDeviceType() const override { return {}; }
    unsigned char GetCharEncodeType() const override { return {}; }
    std::string GetSN() const override { return {}; }
    std::string GetIPAddress() const override { return {}; }
    unsigned short GetPort() const override { return {}; }
    int GetStartAChanNo() const override { return {}; }
    bool GetMultiStreamProto() const override { return {}; }
    unsigned char GetSupport2() const override { return {}; }
    std::string GetSoftwareVersion() const override { return {}; }
    std::string GetDeviceGUID() const override { return {}; }
    unsigned int GetCameraID() const override { return m_record.uiCameraID; }
    std::string GetCameraName() const override { return m_record.strCameraName; }
    unsigned int GetChannelID() const override { return {}; }
    std::string GetChannelGUID() const override { return {}; }
    int GetChannelType() const override { return {}; }
    int GetChannelNo() const override { return m_record.iChannelNo; }
    std::string GetStorageServerGUID() const override { return {}; }
    Stream::StreamType GetStreamType() const override { return {}; }
    Stream::StreamType GetPlaybackStreamType() const override { return {}; }
    Stream::ProtocolType GetProtocolType() const override { return {}; }
    Stream::PreviewMode GetPreviewMode() const override { return {}; }
    Stream::RotateType GetRotateType() const override { return {}; }
    Stream::StreamProtocolType GetStreamProtocolType() const override { return {}; }
    unsigned int GetSMSID() const override { return {}; }
    bool IsEnable() const override { return {}; }
    bool IsOnline() const override { return {}; }
    // Hands out a copy, so a test can take the record, change one number and build a second camera
    // from it without touching this one.
    CameraStruct ToStruct() const override { return m_record; }
    bool SetStreamType(Stream::StreamType) override { return {}; }
    bool SetPreviewMode(Stream::PreviewMode) override { return {}; }
    unsigned int GetStreamTypeDisplay() override { return {}; }
    bool SetStreamTypeDisplay(unsigned int) override { return {}; }
    bool RefreshName() override { return {}; }
    int GetStartDChanNo() const override { return {}; }
    int GetTalkStartDChanNo() const override { return {}; }
    unsigned int GetTranscoderStreamIDInfoID() const override { return {}; }
    bool SetTranscoderStreamIDInfoID(unsigned int) override { return {}; }
    std::string GetStreamKey() const override { return m_record.strStreamKey; }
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
    // Observers are turned away with false and are not stored, so no camera event reaches them.
    bool RegisterObserver(ICameraObserver*) override { return {}; }
    bool AsyncUnregisterObserver(ICameraObserver*) override { return {}; }
    bool SyncUnregisterObserver(ICameraObserver*) override { return {}; }

private:
    // Copied at construction; later changes to the caller's struct do not show here.
    CameraStruct m_record;
};

// What the device-manager plug-in installs in the application: the library reads a camera's record.
inline void InstallCameraReader()
{
    // The lambda captures nothing and gets the camera with each call, so it depends on no camera's
    // lifetime and can stay installed between tests.
    RekmoSim::SetCameraReader(
        [](const tessel::ICamera* camera) -> std::optional<Rekmo::CameraRecord>
        {
            if (camera == nullptr)
            {
                // No camera means no record, which differs from a record full of zeros.
                return std::nullopt;
            }
            Rekmo::CameraRecord record;
            record.uCameraID = camera->GetCameraID();
            record.strCameraName = camera->GetCameraName();
            record.iUserID = camera->GetUserID();
            record.iChannelNo = camera->GetChannelNo();
            // Carries the complete struct along, including fields such as the stream key that are
            // not copied one by one above.
            record.anySystemCamera = camera->ToStruct();
            return record;
        });
}
} // namespace RekmoTest
