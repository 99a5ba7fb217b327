#pragma once
// The disk and channel work state of a logged-in storage server.

namespace tessel
{
struct StorageServerStateData
{
    static const int kChannels = 64;

    int iTotalVolume = 0;    // over all disks
    int iTotalFreeSpace = 0; // over all disks
    // Per channel: the bytes at offsets 0, 1 and 2 and the values at offsets 8 and 876 of its state entry.
    unsigned short usChannelState0[kChannels] = {};
    unsigned short usChannelState1[kChannels] = {};
    unsigned short usChannelState2[kChannels] = {};
    unsigned int uiChannelValue8[kChannels] = {};
    unsigned int uiChannelValue876[kChannels] = {};
    int iFailed = 0;
    int iErrorCode = 0;

    static void RequestStorageServerStateData(StorageServerStateData& result, int loginID);
};
} // namespace tessel
