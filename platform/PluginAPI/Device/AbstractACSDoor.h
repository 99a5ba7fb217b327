#pragma once

#include <PluginAPI/Device/AbstractDeviceStruct.h>
#include <PluginAPI/Device/AbstractNorvDeviceElement.h>
#include <PluginAPI/Device/DeviceDefine.h>

#include <string>
#include <vector>

namespace tessel
{
class IACSDoorObserver;
struct TriggerActionStruct;

// An access-control door. The Reserved places stand for operations that the system never calls.
class IAbstractACSDoor : public IAbstractNorvDeviceElement
{
public:
    ~IAbstractACSDoor() override = default;

    virtual std::string GetDoorGUID() const = 0;
    virtual std::string GetDoorName() const = 0;
    virtual void Reserved21() {}
    virtual int GetDoorNo() const = 0;
    virtual void Reserved23() {}
    virtual AbstractACSDoorStruct ToStruct() const = 0;
    virtual bool IsOnline() const = 0;
    virtual void SetDoorVisible(bool visible) = 0;
    virtual bool GetEvent(TriggerActionStruct& action, Event::EventType type) const = 0;
    virtual bool SetEvent(Event::EventType type, const TriggerActionStruct& action) = 0;
    // Marks the event codes linked (true) or not linked (false) to the client actions; false when the element
    // keeps no such codes.
    virtual bool SetLinkedEventTypes(const std::vector<int>& /*codes*/, bool /*linked*/) { return false; }
    virtual bool IsEventTypeLinked(int /*code*/) const { return false; }
    virtual void RegisterObserver(IACSDoorObserver* observer) = 0;
    virtual void Reserved32() {}
    virtual void UnregisterObserver(IACSDoorObserver* observer) = 0;
};
} // namespace tessel
