#pragma once

#include <PluginAPI/Device/AbstractNorvDeviceElement.h>
#include <PluginAPI/Entity/ChannelControllerStruct.h>
#include <PluginAPI/Entity/IGroupElement.h>

#include <string>

namespace tessel
{
class IChannelControllerObserver;

// One channel controller of the resource tree as plug-ins see it, with its group and its device. Plug-ins built apart
// rely on this slot order.
class IChannelController : public IGroupElement, public IAbstractNorvDeviceElement
{
public:
    ~IChannelController() override = default;
    std::string GetPluginID() const override = 0;
    virtual unsigned int GetChannelControllerID() const = 0;
    virtual unsigned int GetAbsControllerID() const = 0;
    virtual std::string GetAbstractControllerGUID() const = 0;
    virtual std::string GetControllerName() const = 0;
    virtual int GetControllerNo() const = 0;
    virtual ChannelControllerStruct ToStruct() const = 0;
    virtual bool RefreshName() = 0;
    virtual bool RegisterObserver(IChannelControllerObserver* observer) = 0;
    virtual bool AsyncUnregisterObserver(IChannelControllerObserver* observer) = 0;
    virtual bool SyncUnregisterObserver(IChannelControllerObserver* observer) = 0;
    std::string GetDeviceGUID() const override = 0;
};
} // namespace tessel
