#pragma once

#include <PluginAPI/Device/AbstractDeviceStruct.h>
#include <PluginAPI/Device/AbstractNorvDeviceElement.h>
#include <PluginAPI/Device/DeviceDefine.h>

#include <string>
#include <vector>

namespace tessel
{
class IAbstractRegionObserver;
// The linkage of one event of a region; its fields belong to the device layer that keeps it.
struct TriggerMultiCameraActionStruct;

// A region of a device or a zone of an alarm panel. The Reserved places stand for operations that the
// system never calls.
class IAbstractRegion : public IAbstractNorvDeviceElement
{
public:
    ~IAbstractRegion() override = default;

    virtual std::string GetRegionGUID() const = 0;
    virtual int GetRegionNo() const = 0;
    virtual std::string GetRegionName() const = 0;
    virtual bool IsOnline() const = 0;
    virtual int GetStateValue() const = 0;
    virtual AbstractRegionStruct ToStruct() const = 0;
    virtual bool IsNameUpdatable() const = 0;
    virtual bool GetEvent(TriggerMultiCameraActionStruct& action, Event::EventType type) const = 0;
    virtual bool SetEvent(Event::EventType type, const TriggerMultiCameraActionStruct& action) = 0;
    // Marks the event codes linked (true) or not linked (false) to the client actions; false when the element
    // keeps no such codes.
    virtual bool SetLinkedEventTypes(const std::vector<int>& /*codes*/, bool /*linked*/) { return false; }
    virtual bool IsEventTypeLinked(int /*code*/) const { return false; }
    virtual void RegisterObserver(IAbstractRegionObserver* observer) = 0;
    virtual void Reserved31() {}
    virtual void UnregisterObserver(IAbstractRegionObserver* observer) = 0;
};
} // namespace tessel
