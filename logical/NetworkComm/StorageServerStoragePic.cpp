#include "logical/NetworkComm/StorageServerStoragePic.h"

#include <DaxoSDK/DaxoSDK.h>
#include <Tamber/Log.h>

#include <cstring>

namespace tessel
{
void StorageServerStoragePic::RequestStorageServerStorePic(StorageServerStoragePic& result, int loginID,
                                                           unsigned int channel, unsigned char* data,
                                                           unsigned int length)
{
    tagDAXO_UPLOAD_PICTURE_PARAM param;
    std::memset(&param, 0, sizeof(param));
    param.dwSize = sizeof(param);
    param.dwChannel = channel;
    param.pPicBuffer = data;
    param.dwPicLen = length;
    result.iHandle = DAXO_UploadFile_V40(loginID, DAXO_UPLOAD_PICTURE, &param, sizeof(param), nullptr, nullptr, 0);
    if (result.iHandle == -1)
    {
        result.iFailed = 1;
        result.iErrorCode = static_cast<int>(DAXO_GetLastError());
        TLOG_ERROR("StorageServerStoragePic", "Upload picture failed, error code : %d.", result.iErrorCode);
    }
}
} // namespace tessel
