#pragma once

#include "controller/Plugin/IImportGroup.h"

namespace tessel
{
// Forwards to the group manager's imports; no state. The values are passed on unchanged: their meaning is
// the group manager's.
class CImportGroupDelegate : public IImportGroup
{
public:
    // Passes an empty device GUID.
    bool ImportDevice2Group(unsigned int deviceID, const std::string& pluginID, Device::DeviceCategory category,
                            bool listingFlag) override;
    // Passes the device ID 4294967295.
    bool ImportDevice2Group(const std::string& deviceGUID, const std::string& pluginID,
                            Device::DeviceCategory category, bool listingFlag) override;
    bool ImportQueltAccount2Group(unsigned int accountID, const std::string& pluginID) override;
};
} // namespace tessel
