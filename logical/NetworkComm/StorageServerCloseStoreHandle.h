#pragma once
// Closing of a picture upload handle.

namespace tessel
{
struct StorageServerCloseStoreHandle
{
    int iFailed = 0;
    int iErrorCode = 0;

    static void RequestStorageServerCloseStoreHandle(StorageServerCloseStoreHandle& result, int handle);
};
} // namespace tessel
