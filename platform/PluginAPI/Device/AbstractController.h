#pragma once

#include <PluginAPI/Device/AbstractDeviceStruct.h>
#include <PluginAPI/Device/AbstractNorvDeviceElement.h>

#include <string>

namespace tessel
{
class IAbstractControllerObserver;

// A channel controller of a device. The Reserved places stand for operations that the system never calls.
class IAbstractController : public IAbstractNorvDeviceElement
{
public:
    ~IAbstractController() override = default;

    virtual std::string GetControllerGUID() const = 0;
    virtual std::string GetControllerName() const = 0;
    virtual int GetControllerNo() const = 0;
    virtual AbstractControllerStruct ToStruct() const = 0;
    virtual void Reserved23() {}
    virtual void RegisterObserver(IAbstractControllerObserver* observer) = 0;
    virtual void Reserved25() {}
    virtual void UnregisterObserver(IAbstractControllerObserver* observer) = 0;
};
} // namespace tessel
