#pragma once

#include <PluginAPI/Device/DeviceDefine.h>

#include <string>

namespace tessel
{
// Imports of a device's elements, or of a cloud account's cameras, into the resource tree, as plug-ins see
// them. Plug-ins built apart rely on this slot order.
class IImportGroup
{
public:
    virtual ~IImportGroup() = default;
    // By device ID: the device's manager is found by the plug-in ID.
    virtual bool ImportDevice2Group(unsigned int deviceID, const std::string& pluginID,
                                    Device::DeviceCategory category, bool listingFlag) = 0;
    // By device GUID.
    virtual bool ImportDevice2Group(const std::string& deviceGUID, const std::string& pluginID,
                                    Device::DeviceCategory category, bool listingFlag) = 0;
    virtual bool ImportQueltAccount2Group(unsigned int accountID, const std::string& pluginID) = 0;
};
} // namespace tessel
