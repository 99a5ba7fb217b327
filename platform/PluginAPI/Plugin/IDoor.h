#pragma once

#include <PluginAPI/Device/AbstractNorvDeviceElement.h>
#include <PluginAPI/Entity/DoorStruct.h>
#include <PluginAPI/Entity/IGroupElement.h>
#include <PluginAPI/Entity/TriggerActionStruct.h>

#include <string>

namespace tessel
{
class IDoorObserver;

// One door of the resource tree as plug-ins see it, with its group and its device. Plug-ins built apart
// rely on this slot order.
class IDoor : public IGroupElement, public IAbstractNorvDeviceElement
{
public:
    ~IDoor() override = default;
    std::string GetPluginID() const override = 0;
    virtual unsigned int GetDoorID() const = 0;
    virtual unsigned int GetAbstractDoorID() const = 0;
    virtual std::string GetAbstractDoorGUID() const = 0;
    virtual std::string GetDoorName() const = 0;
    virtual int GetDoorNo() const = 0;
    virtual DoorStruct ToStruct() const = 0;
    virtual bool RefreshName() = 0;
    virtual bool IsOnline() const = 0;
    virtual bool GetEvent(TriggerActionStruct& action, Event::EventType type) const = 0;
    virtual bool SetEvent(Event::EventType type, const TriggerActionStruct& action) = 0;
    virtual bool RegisterObserver(IDoorObserver* observer) = 0;
    virtual bool AsyncUnregisterObserver(IDoorObserver* observer) = 0;
    virtual bool SyncUnregisterObserver(IDoorObserver* observer) = 0;
    std::string GetDeviceGUID() const override = 0;
};
} // namespace tessel
