#pragma once

#include <string>

namespace tessel
{
// Every device and element that a device-manager plug-in hands out.
class IAbstractEntity
{
public:
    // The plug-in ID of the manager that made this object: the manager that takes its copy back.
    virtual std::string GetPluginID() const = 0;
    virtual ~IAbstractEntity() = default;
};
} // namespace tessel
