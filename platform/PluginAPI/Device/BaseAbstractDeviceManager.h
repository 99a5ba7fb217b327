#pragma once

#include <string>

namespace tessel
{
// Every device manager that a manager plug-in hands over. The plug-in owns it, so nothing is ever deleted
// through this base; each kind of manager declares its virtual destructor behind its own operations,
// which keeps the places of the operations that the plug-ins share.
class IBaseAbstractDeviceManager
{
public:
    // 1 transport devices of other makers, 2 cloud devices, 4 alarm panels, any other value the maker's
    // devices (tessel::DeviceManager::ManagerType).
    virtual int GetManagerType() const = 0;
    // Compared byte for byte with the plug-in IDs of nodes and elements.
    virtual std::string GetPluginID() const = 0;
    virtual void Reserved2() {}

protected:
    ~IBaseAbstractDeviceManager() = default;
};
} // namespace tessel
