#pragma once

#include <PluginAPI/Device/AbstractDeviceStruct.h>
#include <PluginAPI/Device/AbstractNorvDeviceElement.h>
#include <PluginAPI/Device/DeviceDefine.h>

#include <string>

namespace tessel
{
class IAbstractAlarmOutputObserver;
struct TriggerActionStruct;

// An alarm output of a device. The Reserved places stand for operations that the system never calls.
class IAbstractAlarmOutput : public IAbstractNorvDeviceElement
{
public:
    ~IAbstractAlarmOutput() override = default;

    virtual std::string GetAlarmOutputGUID() const = 0;
    virtual std::string GetAlarmOutputName() const = 0;
    virtual void Reserved21() {}
    virtual int GetAlarmOutputNo() const = 0;
    virtual AbstractAlarmOutputStruct ToStruct() const = 0;
    virtual bool IsOnline() const = 0;
    virtual void Reserved25() {}
    virtual bool IsOpened() const = 0;
    virtual bool SetOpened(bool opened) = 0;
    virtual bool GetEvent(TriggerActionStruct& action, Event::EventType type) const = 0;
    virtual bool SetEvent(Event::EventType type, const TriggerActionStruct& action) = 0;
    virtual void RegisterObserver(IAbstractAlarmOutputObserver* observer) = 0;
    virtual void Reserved31() {}
    virtual void UnregisterObserver(IAbstractAlarmOutputObserver* observer) = 0;
};
} // namespace tessel
