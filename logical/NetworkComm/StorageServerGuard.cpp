#include "logical/NetworkComm/StorageServerGuard.h"

#include <DaxoSDK/DaxoSDK.h>

#include <cstring>

namespace tessel
{
void StorageServerGuard::RequestStorageServerGuard(StorageServerGuard& result, int loginID)
{
    tagDAXO_SETUPALARM_PARAM_V41 setup;
    std::memset(&setup, 0, sizeof(setup));
    setup.byLevel = 3;
    setup.byValue7 = 1;
    setup.byValue8 = 1;
    result.iHandle = DAXO_SetupAlarmChan_V41(loginID, &setup);
    if (result.iHandle == -1)
    {
        result.iFailed = 1;
        result.iErrorCode = static_cast<int>(DAXO_GetLastError());
    }
}
} // namespace tessel
