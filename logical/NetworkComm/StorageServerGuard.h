#pragma once
// Opening of the alarm channel of a logged-in storage server.

namespace tessel
{
struct StorageServerGuard
{
    int iHandle = 0; // the alarm channel handle, -1 on failure
    int iFailed = 0;
    int iErrorCode = 0;

    static void RequestStorageServerGuard(StorageServerGuard& result, int loginID);
};
} // namespace tessel
