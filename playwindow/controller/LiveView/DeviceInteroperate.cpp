#include "playwindow/controller/LiveView/DeviceInteroperate.h"

#include <DaxoSDK/DaxoSDK.h>
#include <Gantrel/DeviceSyncTime.h>
#include <Tamber/Error.h>

#include <ctime>

namespace OxelPlayWindow
{
namespace
{
constexpr int kNotLoggedIn = -1;
constexpr int kDeviceLibraryModule = 1;
} // namespace

bool DeviceInteroperate::CheckDeviceTime(const std::string& deviceId)
{
    if (deviceId.empty())
    {
        return false;
    }
    gnt::SyncTimeResult result{0, 0};
    gnt::DeviceSyncTime::RequestSyncTime(result, deviceId);
    if (result.iErrorCode == 0)
    {
        return true;
    }
    Tamber::Error::SetLastError(result.iErrorModule, result.iErrorCode);
    return false;
}

bool DeviceInteroperate::CheckDeviceTimeEx(int userId)
{
    if (userId == kNotLoggedIn)
    {
        return false;
    }
    DAXO_TIME time{};
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    if (now >= 0 && localtime_r(&now, &local) != nullptr)
    {
        time.dwYear = static_cast<unsigned int>(local.tm_year + 1900);
        time.dwMonth = static_cast<unsigned int>(local.tm_mon + 1);
        time.dwDay = static_cast<unsigned int>(local.tm_mday);
        time.dwHour = static_cast<unsigned int>(local.tm_hour);
        time.dwMinute = static_cast<unsigned int>(local.tm_min);
        time.dwSecond = static_cast<unsigned int>(local.tm_sec);
    }
    if (DAXO_SetDVRConfig(userId, DAXO_SET_TIMECFG, 0, &time, sizeof(time)))
    {
        return true;
    }
    Tamber::Error::SetLastError(kDeviceLibraryModule, static_cast<int>(DAXO_GetLastError()));
    return false;
}
} // namespace OxelPlayWindow
