#pragma once

#include <PluginAPI/Device/AbstractNorvDeviceElement.h>
#include <PluginAPI/Entity/AlarmInputStruct.h>
#include <PluginAPI/Entity/IGroupElement.h>
#include <PluginAPI/Entity/TriggerActionStruct.h>

#include <string>

namespace tessel
{
class IAlarmInputObserver;

// One alarm input of the resource tree as plug-ins see it, with its group and its device. Plug-ins built apart
// rely on this slot order.
class IAlarmInput : public IGroupElement, public IAbstractNorvDeviceElement
{
public:
    ~IAlarmInput() override = default;
    virtual unsigned int GetAlarmInputID() const = 0;
    virtual std::string GetAlarmInputName() const = 0;
    virtual unsigned int GetAbstractAlarmInputID() const = 0;
    virtual std::string GetAbstractAlarmInputGUID() const = 0;
    virtual int GetAlarmInputType() const = 0;
    virtual int GetAlarmInputNo() const = 0;
    virtual bool IsOnline() const = 0;
    virtual int GetRelatedChannelNo() const = 0;
    virtual AlarmInputStruct ToStruct() const = 0;
    virtual bool RefreshName() = 0;
    virtual bool GetEvent(TriggerActionStruct& action, Event::EventType type) const = 0;
    virtual bool SetEvent(Event::EventType type, const TriggerActionStruct& action) = 0;
    virtual bool RegisterObserver(IAlarmInputObserver* observer) = 0;
    virtual bool AsyncUnregisterObserver(IAlarmInputObserver* observer) = 0;
    virtual bool SyncUnregisterObserver(IAlarmInputObserver* observer) = 0;
};
} // namespace tessel
