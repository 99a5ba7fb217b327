#pragma once
// An alarm panel of the Calvor family, supplied by a manager plug-in. Its event log is asked for and arrives
// later as a notice to the observers, on the panel's own thread.

#include <PluginAPI/Device/AbstractDevice.h>
#include <PluginAPI/Device/DeviceDefine.h>
#include <PluginAPI/Entity/TriggerActionStruct.h>

namespace tessel
{
class IAbstractCalvorDeviceObserver;

class IAbstractCalvorDevice : public IAbstractDevice
{
public:
    ~IAbstractCalvorDevice() override = default;

    // Asks the panel to log in; the outcome shows later in IsLogin.
    virtual void Login() = 0;
    virtual bool IsLogin() const = 0;
    // Asks for the event log; false when the request failed. The log comes as a notice of kind 16.
    virtual bool SearchEventLog() = 0;
    virtual void RegisterObserver(IAbstractCalvorDeviceObserver* observer) = 0;
    // Returns only when no notice to that observer runs any more.
    virtual void UnregisterObserver(IAbstractCalvorDeviceObserver* observer) = 0;
    // The client actions the panel keeps for one of its events; false, record unchanged, when it keeps none.
    virtual bool GetEvent(TriggerActionStruct& /*action*/, Event::EventType /*type*/) const { return false; }
    virtual bool SetEvent(Event::EventType /*type*/, const TriggerActionStruct& /*action*/) { return false; }
};
} // namespace tessel
