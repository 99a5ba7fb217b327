#pragma once

#include <PluginAPI/Device/AbstractDeviceStruct.h>
#include <PluginAPI/Device/AbstractNorvDeviceElement.h>
#include <PluginAPI/Device/DeviceDefine.h>

#include <string>

namespace tessel
{
class IAbstractChannelObserver;
class IAbstractPTZ;
struct TriggerActionStruct;

// A video channel of a device. The places of the operations are shared with the plug-ins; the Reserved
// ones stand for operations that the system never calls.
class IAbstractChannel : public IAbstractNorvDeviceElement
{
public:
    // Fisheye mounting; the values belong to the device layer.
    enum FECPlaceType : int
    {
        FEC_PLACE_NONE = -1
    };

    // Auxiliary wide-angle playback parameters.
    struct KestrovaPlayBackStruct
    {
        int iExpanded = 0; // non-zero: the wide-angle view is expanded
        int iDisplayMode = 0;
        int iCorrectMode = 0;
    };

    // The first four flags tell whether the video levels 0 to 3 are supported.
    struct QueltChannelCapability
    {
        bool bSupportSmooth = false;
        bool bSupportBalance = false;
        bool bSupportHighDefinition = false;
        bool bSupportSuperDefinition = false;
        bool bSupportPTZ = false;
        bool bSupportTalk = false;
        bool bSupportPlayback = false;
        bool bSupportCapture = false;
        bool bSupportDefence = false;
    };

    ~IAbstractChannel() override = default;

    virtual int GetChannelID() const = 0;
    virtual std::string GetChannelGUID() const = 0;
    virtual std::string GetChannelName() const = 0;
    virtual int GetChannelType() const = 0;
    virtual int GetChannelNo() const = 0;
    virtual std::string GetStorageServerGUID() const = 0;
    virtual bool IsEnable() const = 0;
    virtual bool IsOnline() const = 0;
    virtual AbstractChannelStruct ToStruct() const = 0;
    virtual std::string GetCapturePath() const = 0;
    virtual bool AsynCapture() = 0;
    // An empty GUID clears the storage server.
    virtual bool SetStorageServerGUID(const std::string& guid) = 0;
    virtual bool IsNameUpdatable() const = 0;
    virtual int GetStartDChanNo() const = 0;
    virtual int GetTalkStartDChanNo() const = 0;
    // The stream's encryption key: never logged or shown.
    virtual std::string GetStreamKey() const = 0;
    virtual bool SetStreamKey(const std::string& key) = 0;
    virtual QueltChannelCapability GetQueltChannelCapability() const = 0;
    virtual FECPlaceType GetFECPlaceType() const = 0;
    virtual bool SetFECPlaceType(FECPlaceType type) = 0;
    virtual KestrovaPlayBackStruct GetKestrovaPlayBackParam() const = 0;
    virtual bool SetKestrovaPlayBackParam(KestrovaPlayBackStruct param) = 0;
    virtual bool GetEvent(TriggerActionStruct& action, Event::EventType type) const = 0;
    virtual bool SetEvent(Event::EventType type, const TriggerActionStruct& action) = 0;
    virtual void Reserved43() {}
    // May be null.
    virtual IAbstractPTZ* GetAbstractPTZ() const = 0;
    virtual void RegisterObserver(IAbstractChannelObserver* observer) = 0;
    virtual void Reserved46() {}
    // No callback arrives once it has returned.
    virtual void UnregisterObserver(IAbstractChannelObserver* observer) = 0;
};
} // namespace tessel
