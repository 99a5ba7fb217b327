#pragma once
// The URL of a finished picture upload.

#include <string>

namespace tessel
{
struct StorageServerStorePicUrl
{
    std::string strUrl; // at most 499 bytes
    int iFailed = 0;
    int iErrorCode = 0;

    static void RequestStorageServerStorePicUrl(StorageServerStorePicUrl& result, int handle);
};
} // namespace tessel
