#pragma once
// Device-access layer: sets a device's clock to the workstation's time.

#include <string>

namespace gnt
{
// The answer of a time synchronisation: an error module and code, both 0 when the device took the time.
struct SyncTimeResult
{
    int iErrorModule;
    int iErrorCode;
};
static_assert(sizeof(SyncTimeResult) == 8, "two 32-bit integers");

class DeviceSyncTime
{
public:
    DeviceSyncTime() = delete;

    // Blocks until the device has answered; any thread.
    static void RequestSyncTime(SyncTimeResult& result, const std::string& deviceID);
};
} // namespace gnt
