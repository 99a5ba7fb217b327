#pragma once

#include <PluginAPI/Device/AbstractDeviceStruct.h>
#include <PluginAPI/Device/AbstractNorvDeviceElement.h>
#include <PluginAPI/Device/DeviceDefine.h>

#include <string>
#include <vector>

namespace tessel
{
class IAbstractAlarmInputObserver;
struct TriggerActionStruct;

// An alarm input of a device. The Reserved places stand for operations that the system never calls.
class IAbstractAlarmInput : public IAbstractNorvDeviceElement
{
public:
    ~IAbstractAlarmInput() override = default;

    virtual unsigned int GetAlarmInputID() const = 0;
    virtual std::string GetAlarmInputGUID() const = 0;
    virtual int GetAlarmInputNo() const = 0;
    virtual std::string GetAlarmInputName() const = 0;
    // Type 4 is left out of ordinary listings.
    virtual int GetAlarmInputType() const = 0;
    virtual bool IsOnline() const = 0;
    virtual int GetRelatedChannelNo() const = 0;
    virtual AbstractAlarmInputStruct ToStruct() const = 0;
    virtual bool IsNameUpdatable() const = 0;
    virtual bool GetEvent(TriggerActionStruct& action, Event::EventType type) const = 0;
    virtual bool SetEvent(Event::EventType type, const TriggerActionStruct& action) = 0;
    // Marks the event codes linked (true) or not linked (false) to the client actions; false when the element
    // keeps no such codes.
    virtual bool SetLinkedEventTypes(const std::vector<int>& /*codes*/, bool /*linked*/) { return false; }
    virtual bool IsEventTypeLinked(int /*code*/) const { return false; }
    virtual void RegisterObserver(IAbstractAlarmInputObserver* observer) = 0;
    virtual void Reserved33() {}
    virtual void UnregisterObserver(IAbstractAlarmInputObserver* observer) = 0;
};
} // namespace tessel
