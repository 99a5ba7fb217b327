#include "logical/NetworkComm/StorageServerGetStorePicState.h"

#include <DaxoSDK/DaxoSDK.h>

namespace tessel
{
void StorageServerGetStorePicState::RequestStorageServerStorePicState(StorageServerGetStorePicState& result, int handle)
{
    unsigned int progress = 0;
    result.iState = DAXO_GetUploadState(handle, &progress);
    if (result.iState < 0)
    {
        result.iFailed = 1;
        result.iErrorCode = static_cast<int>(DAXO_GetLastError());
    }
}
} // namespace tessel
