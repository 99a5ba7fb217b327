#include "logical/NetworkComm/StorageServerStorePicUrl.h"

#include <DaxoSDK/DaxoSDK.h>

#include <cstring>

namespace tessel
{
namespace
{
const unsigned int kUrlBufferSize = 500;
} // namespace

void StorageServerStorePicUrl::RequestStorageServerStorePicUrl(StorageServerStorePicUrl& result, int handle)
{
    char buffer[kUrlBufferSize] = {};
    if (!DAXO_GetUploadResult(handle, buffer, kUrlBufferSize))
    {
        result.iFailed = 1;
        result.iErrorCode = static_cast<int>(DAXO_GetLastError());
        return;
    }
    // The text up to its first zero byte, and never past the buffer.
    result.strUrl.assign(buffer, ::strnlen(buffer, kUrlBufferSize - 1));
}
} // namespace tessel
