#pragma once

#include <PluginAPI/Device/AbstractDeviceStruct.h>
#include <PluginAPI/Device/AbstractNorvDeviceElement.h>
#include <PluginAPI/Device/DeviceDefine.h>

#include <string>
#include <vector>

namespace tessel
{
struct TriggerActionStruct;

// A card reader of an access-control device, handed out as a copy by the maker-device manager.
class IAbstractACSCardReader : public IAbstractNorvDeviceElement
{
public:
    ~IAbstractACSCardReader() override = default;

    virtual std::string GetCardReaderGUID() const = 0;
    virtual std::string GetCardReaderName() const = 0;
    virtual int GetCardReaderNo() const = 0;
    virtual AbstractACSCardReaderStruct ToStruct() const = 0;
    virtual bool IsOnline() const = 0;
    // The client actions kept for one of the reader's events; false, record unchanged, when none is kept.
    virtual bool GetEvent(TriggerActionStruct& action, Event::EventType type) const = 0;
    virtual bool SetEvent(Event::EventType type, const TriggerActionStruct& action) = 0;
    // Marks the event codes linked (true) or not linked (false) to the client actions.
    virtual bool SetLinkedEventTypes(const std::vector<int>& codes, bool linked) = 0;
    virtual bool IsEventTypeLinked(int code) const = 0;
};
} // namespace tessel
