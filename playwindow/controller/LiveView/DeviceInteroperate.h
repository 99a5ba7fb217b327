#pragma once
// Sets a device's clock to the workstation's time, through the device-access layer or the device library.

#include <string>

namespace OxelPlayWindow
{
class DeviceInteroperate
{
public:
    DeviceInteroperate() = delete;

    // Blocks until the device-access layer answers; on a refusal its (module, code) is the last error.
    static bool CheckDeviceTime(const std::string& deviceId);
    // For a logged-in device; on a refusal the last error is module 1 with the device library's code.
    static bool CheckDeviceTimeEx(int userId);
};
} // namespace OxelPlayWindow
