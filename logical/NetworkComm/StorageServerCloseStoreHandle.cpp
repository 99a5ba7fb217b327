#include "logical/NetworkComm/StorageServerCloseStoreHandle.h"

#include <DaxoSDK/DaxoSDK.h>

namespace tessel
{
void StorageServerCloseStoreHandle::RequestStorageServerCloseStoreHandle(StorageServerCloseStoreHandle& result,
                                                                         int handle)
{
    if (!DAXO_UploadClose(handle))
    {
        result.iFailed = 1;
        result.iErrorCode = static_cast<int>(DAXO_GetLastError());
    }
}
} // namespace tessel
