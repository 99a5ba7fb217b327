#include "logical/NetworkComm/StorageServerDownloadPic.h"

#include <DaxoSDK/DaxoSDK.h>

#include <new>

namespace tessel
{
void StorageServerDownloadPic::RequestStorageServerDownloadPic(StorageServerDownloadPic& result, int loginID,
                                                               const std::string& url)
{
    result.pBuffer = new (std::nothrow) unsigned char[kBufferSize];
    if (result.pBuffer == nullptr)
    {
        return;
    }
    if (!DAXO_GetPicture_V30(loginID, url.c_str(), reinterpret_cast<char*>(result.pBuffer), kBufferSize,
                             &result.uiLength))
    {
        result.iFailed = 1;
        result.iErrorCode = static_cast<int>(DAXO_GetLastError());
    }
}
} // namespace tessel
