#pragma once
// Download of a picture from a logged-in storage server by its URL.

#include <string>

namespace tessel
{
struct StorageServerDownloadPic
{
    static const unsigned int kBufferSize = 6291456; // 6 MiB

    unsigned char* pBuffer = nullptr; // kBufferSize bytes (array new), the caller's in every case
    unsigned int uiLength = 0;
    int iFailed = 0;
    int iErrorCode = 0;

    // A buffer that cannot be allocated stays null and the library is not asked.
    static void RequestStorageServerDownloadPic(StorageServerDownloadPic& result, int loginID, const std::string& url);
};
} // namespace tessel
