#pragma once
// Upload of one picture to a logged-in storage server.

namespace tessel
{
struct StorageServerStoragePic
{
    int iHandle = 0; // the upload handle, -1 on failure
    int iFailed = 0; // 1 on failure, with the device library's error
    int iErrorCode = 0;

    static void RequestStorageServerStorePic(StorageServerStoragePic& result, int loginID, unsigned int channel,
                                             unsigned char* data, unsigned int length);
};
} // namespace tessel
