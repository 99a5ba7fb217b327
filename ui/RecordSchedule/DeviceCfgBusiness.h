#pragma once
// Device configuration commands for the parameter and schedule pages. Stateless.

namespace Tessel
{
class CDeviceCfgBusiness
{
public:
    CDeviceCfgBusiness();
    virtual ~CDeviceCfgBusiness();

    // Restores the device's default configuration: 0 on success, -1 on failure or for a negative login ID.
    int ResetDevice(int loginID);
    // Reboots the device: 0 on success, -1 on failure or for a negative login ID.
    int RebootDevice(int loginID);
};
} // namespace Tessel
