#pragma once
// The state of a picture upload.

namespace tessel
{
struct StorageServerGetStorePicState
{
    int iState = 0; // as the device library gives it; negative means failure
    int iFailed = 0;
    int iErrorCode = 0;

    static void RequestStorageServerStorePicState(StorageServerGetStorePicState& result, int handle);
};
} // namespace tessel
