#pragma once
// The UI queue of the devices waiting for or taking part in the voice broadcast. Reached through
// OxelGUIToolkit::CUiSingleton<CBroadcastMgr>::Instance().

namespace OxelGUIToolkit
{
template <class T> class CUiSingleton;
}

class CBroadcastMgr
{
public:
    virtual ~CBroadcastMgr();
    CBroadcastMgr(const CBroadcastMgr&) = delete;
    CBroadcastMgr& operator=(const CBroadcastMgr&) = delete;

    // Empties the queue; nothing is queued until the broadcast dialog fills it.
    void ReSetQueue();

private:
    friend class OxelGUIToolkit::CUiSingleton<CBroadcastMgr>;
    CBroadcastMgr();
};
