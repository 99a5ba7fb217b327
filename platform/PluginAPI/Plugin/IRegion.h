#pragma once

#include <PluginAPI/Device/AbstractNorvDeviceElement.h>
#include <PluginAPI/Entity/IGroupElement.h>
#include <PluginAPI/Entity/RegionStruct.h>
#include <PluginAPI/Entity/TriggerMultiCameraActionStruct.h>

#include <string>

namespace tessel
{
class IRegionObserver;

// One region of the resource tree as plug-ins see it, with its group and its device. Plug-ins built apart
// rely on this slot order.
class IRegion : public IGroupElement, public IAbstractNorvDeviceElement
{
public:
    ~IRegion() override = default;
    std::string GetPluginID() const override = 0;
    virtual unsigned int GetRegionID() const = 0;
    virtual unsigned int GetAbstractRegionID() const = 0;
    virtual std::string GetAbstractRegionGUID() const = 0;
    virtual std::string GetRegionName() const = 0;
    virtual int GetRegionNo() const = 0;
    virtual bool IsOnline() const = 0;
    virtual RegionStruct ToStruct() const = 0;
    virtual bool RefreshName() = 0;
    virtual bool GetEvent(TriggerMultiCameraActionStruct& action, Event::EventType type) const = 0;
    virtual bool SetEvent(Event::EventType type, const TriggerMultiCameraActionStruct& action) = 0;
    virtual bool RegisterObserver(IRegionObserver* observer) = 0;
    virtual bool AsyncUnregisterObserver(IRegionObserver* observer) = 0;
    virtual bool SyncUnregisterObserver(IRegionObserver* observer) = 0;
    std::string GetDeviceGUID() const override = 0;
};
} // namespace tessel
