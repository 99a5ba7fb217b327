#pragma once
// One entry of the voice broadcast queue.

namespace tessel
{
class IAbstractDevice;
}

class CBroadcastDevice
{
public:
    CBroadcastDevice() = default;
    CBroadcastDevice(tessel::IAbstractDevice* pDevice, int iVoiceChannel, bool bBroadcasting, int iBroadcastHandle)
        : m_pDevice(pDevice), m_iVoiceChannel(iVoiceChannel), m_bBroadcasting(bBroadcasting),
          m_iBroadcastHandle(iBroadcastHandle)
    {
    }

    // Not owned: the device manager plug-in owns it.
    tessel::IAbstractDevice* m_pDevice = nullptr;
    int m_iVoiceChannel = 1;
    // True once the device library accepted the device; false while it waits for a retry.
    bool m_bBroadcasting = false;
    // -1 while the device is not in the running broadcast.
    int m_iBroadcastHandle = -1;
};
