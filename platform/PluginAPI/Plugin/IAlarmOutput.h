#pragma once

#include <PluginAPI/Device/AbstractNorvDeviceElement.h>
#include <PluginAPI/Entity/AlarmOutputStruct.h>
#include <PluginAPI/Entity/IGroupElement.h>
#include <PluginAPI/Entity/TriggerActionStruct.h>

#include <string>

namespace tessel
{
class IAlarmOutputObserver;

// One alarm output of the resource tree as plug-ins see it, with its group and its device. Plug-ins built apart
// rely on this slot order.
class IAlarmOutput : public IGroupElement, public IAbstractNorvDeviceElement
{
public:
    ~IAlarmOutput() override = default;
    std::string GetPluginID() const override = 0;
    virtual unsigned int GetAlarmOutputID() const = 0;
    virtual std::string GetAbstractAlarmOutputGUID() const = 0;
    virtual std::string GetAlarmOutputName() const = 0;
    virtual int GetAlarmOutputNo() const = 0;
    virtual AlarmOutputStruct ToStruct() const = 0;
    virtual bool RefreshName() = 0;
    virtual bool IsOnline() const = 0;
    virtual bool IsOpened() const = 0;
    virtual bool SetOpened(bool open) = 0;
    virtual bool GetEvent(TriggerActionStruct& action, Event::EventType type) const = 0;
    virtual bool SetEvent(Event::EventType type, const TriggerActionStruct& action) = 0;
    virtual bool RegisterObserver(IAlarmOutputObserver* observer) = 0;
    virtual bool AsyncUnregisterObserver(IAlarmOutputObserver* observer) = 0;
    virtual bool SyncUnregisterObserver(IAlarmOutputObserver* observer) = 0;
    std::string GetDeviceGUID() const override = 0;
    virtual unsigned int GetAbstractAlarmOutputID() const = 0;
};
} // namespace tessel
