#include "logical/Remote/RemoteUtil.h"

#include <DaxoSDK/DaxoSDK.h>
#include <Tamber/Error.h>

#include <cstdint>
#include <cstring>

namespace tessel
{
namespace
{
const int kDeviceLibraryModule = 1;
const int kLocalCfgDeviceCheck = 10;

bool FailWithLibraryError()
{
    Tamber::Error::SetLastError(Tamber::Error::_ErrorCode{kDeviceLibraryModule, static_cast<int>(DAXO_GetLastError())});
    return false;
}

struct DeviceCheckRecord
{
    uint32_t interval;
    uint32_t count;
    unsigned char reserved[256];
};
static_assert(sizeof(DeviceCheckRecord) == 264, "the device check record is 264 bytes");
} // namespace

bool CRemoteUtil::SetNetWorkTimeOut(ISystemConfig::NetworkPerformance level)
{
    unsigned int timeOut = 0;
    unsigned int poorNetwork = 0;
    switch (level)
    {
    case ISystemConfig::NETWORK_PERFORMANCE_BEST:
        timeOut = 3000;
        break;
    case ISystemConfig::NETWORK_PERFORMANCE_BETTER:
        timeOut = 15000;
        break;
    case ISystemConfig::NETWORK_PERFORMANCE_NORMAL:
        timeOut = 30000;
        poorNetwork = 1;
        break;
    default:
        return false;
    }
    if (!DAXO_SetConnectTime(timeOut, 0))
    {
        return FailWithLibraryError();
    }
    if (!DAXO_SetNetworkEnvironment(poorNetwork))
    {
        return FailWithLibraryError();
    }
    return true;
}

bool CRemoteUtil::SetCheckDev()
{
    DeviceCheckRecord record;
    std::memset(&record, 0, sizeof(record));
    record.interval = 40000;
    record.count = 3;
    if (!DAXO_SetSDKLocalCfg(kLocalCfgDeviceCheck, &record))
    {
        return FailWithLibraryError();
    }
    return true;
}
} // namespace tessel
