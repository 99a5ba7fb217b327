#include "logical/NetworkComm/StorageServerStateData.h"

#include <DaxoSDK/DaxoSDK.h>

#include <memory>

namespace tessel
{
void StorageServerStateData::RequestStorageServerStateData(StorageServerStateData& result, int loginID)
{
    // Some 57 KB: not on the stack.
    const auto state = std::make_unique<tagDAXO_WORKSTATE_V30>();
    if (!DAXO_GetDVRWorkState_V30(loginID, state.get()))
    {
        result.iFailed = 1;
        result.iErrorCode = static_cast<int>(DAXO_GetLastError());
        return;
    }
    // Summed unsigned, so that large disks wrap instead of overflowing.
    unsigned int volume = static_cast<unsigned int>(result.iTotalVolume);
    unsigned int freeSpace = static_cast<unsigned int>(result.iTotalFreeSpace);
    for (const tagDAXO_DISK_STATE& disk : state->struHardDiskState)
    {
        volume += disk.dwVolume;
        freeSpace += disk.dwFreeSpace;
    }
    result.iTotalVolume = static_cast<int>(volume);
    result.iTotalFreeSpace = static_cast<int>(freeSpace);
    for (int channel = 0; channel < kChannels; ++channel)
    {
        const tagDAXO_CHANNEL_STATE& entry = state->struChanState[channel];
        result.usChannelState0[channel] = entry.byState0;
        result.usChannelState1[channel] = entry.byState1;
        result.usChannelState2[channel] = entry.byState2;
        result.uiChannelValue8[channel] = entry.dwValue8;
        result.uiChannelValue876[channel] = entry.dwValue876;
    }
}
} // namespace tessel
