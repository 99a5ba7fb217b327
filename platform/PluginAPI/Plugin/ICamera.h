#pragma once

#include <PluginAPI/Device/AbstractChannel.h>
#include <PluginAPI/Device/AbstractNorvDeviceElement.h>
#include <PluginAPI/Entity/CameraStruct.h>
#include <PluginAPI/Entity/IGroupElement.h>
#include <PluginAPI/Entity/StreamDefine.h>
#include <PluginAPI/Entity/TriggerActionStruct.h>

#include <string>

namespace tessel
{
class IAbstractPTZ;
class ICameraObserver;

// One camera of the resource tree as plug-ins see it, with its group and its device. Plug-ins built apart
// rely on this slot order.
class ICamera : public IGroupElement, public IAbstractNorvDeviceElement
{
public:
    ~ICamera() override = default;
    virtual unsigned int GetCameraID() const = 0;
    virtual std::string GetCameraName() const = 0;
    virtual unsigned int GetChannelID() const = 0;
    virtual std::string GetChannelGUID() const = 0;
    virtual int GetChannelType() const = 0;
    virtual int GetChannelNo() const = 0;
    virtual std::string GetStorageServerGUID() const = 0;
    virtual Stream::StreamType GetStreamType() const = 0;
    virtual Stream::StreamType GetPlaybackStreamType() const = 0;
    virtual Stream::ProtocolType GetProtocolType() const = 0;
    virtual Stream::PreviewMode GetPreviewMode() const = 0;
    virtual Stream::RotateType GetRotateType() const = 0;
    virtual Stream::StreamProtocolType GetStreamProtocolType() const = 0;
    virtual unsigned int GetSMSID() const = 0;
    virtual bool IsEnable() const = 0;
    virtual bool IsOnline() const = 0;
    virtual CameraStruct ToStruct() const = 0;
    virtual bool SetStreamType(Stream::StreamType type) = 0;
    virtual bool SetPreviewMode(Stream::PreviewMode mode) = 0;
    virtual unsigned int GetStreamTypeDisplay() = 0;
    virtual bool SetStreamTypeDisplay(unsigned int type) = 0;
    virtual bool RefreshName() = 0;
    virtual int GetStartDChanNo() const = 0;
    virtual int GetTalkStartDChanNo() const = 0;
    virtual unsigned int GetTranscoderStreamIDInfoID() const = 0;
    virtual bool SetTranscoderStreamIDInfoID(unsigned int id) = 0;
    virtual std::string GetStreamKey() const = 0;
    virtual IAbstractChannel::QueltChannelCapability GetQueltChannelCapability() const = 0;
    virtual bool SetVideoLevel(Stream::QueltVideoClarity level) const = 0;
    virtual Stream::QueltVideoClarity GetVideoLevel() const = 0;
    virtual IAbstractChannel::FECPlaceType GetFECPlaceType() const = 0;
    virtual bool SetFECPlaceType(IAbstractChannel::FECPlaceType type) = 0;
    virtual unsigned int GetDoorID() const = 0;
    virtual bool SetDoorID(unsigned int doorID) = 0;
    virtual IAbstractChannel::KestrovaPlayBackStruct GetKestrovaPlayBackParam() const = 0;
    virtual bool SetKestrovaPlayBackParam(IAbstractChannel::KestrovaPlayBackStruct param) = 0;
    virtual bool GetEvent(TriggerActionStruct& action, Event::EventType type) const = 0;
    virtual bool SetEvent(Event::EventType type, const TriggerActionStruct& action) = 0;
    virtual IAbstractPTZ* GetAbstractPTZ() = 0;
    virtual bool RegisterObserver(ICameraObserver* observer) = 0;
    virtual bool AsyncUnregisterObserver(ICameraObserver* observer) = 0;
    virtual bool SyncUnregisterObserver(ICameraObserver* observer) = 0;
};
} // namespace tessel
