#pragma once
// Voice broadcast: the client audio, the devices it goes to, and the outcome of every step for observers.

#include "logical/Entity/ObserverableWrap.h"
#include "logical/NetworkComm/BroadcastObserver.h"

#include <Tamber/Singleton.h>
#include <Tamber/WeakPtr.h>

#include <atomic>

namespace tessel
{
class CBroadcastCtrl
{
public:
    // True at once while broadcasting.
    bool StartBroadcast();
    void StopBroadcast();
    bool IsBroadcasting() const { return m_bBroadcasting.load(); }

    // The outcome arrives later as state 3 or 4; -1 is refused with (0, 113).
    bool BroadcastAddDevice(int loginID, int voiceChannel);
    // The outcome arrives later as state 5 or 6.
    bool BroadcastDelDevice(int handle);

    bool RegisterObserver(CBroadcastObserver* observer);
    bool AsyncUnregisterObserver(CBroadcastObserver* observer);
    bool SyncUnregisterObserver(CBroadcastObserver* observer);
    void NotifyObservers(const BroadcastStateParam& param);
    // Delivered on the notify loop, after the caller has returned, in posting order.
    void AddToNotifyQueue(const BroadcastStateParam& param);

private:
    friend class Tamber::CSingleton<CBroadcastCtrl>;
    class CNotifyTask;
    CBroadcastCtrl() = default;
    ~CBroadcastCtrl();

    std::atomic<bool> m_bBroadcasting{false};
    Tamber::details::CWeakReferenceOwner m_weakOwner;
    CObserverableWrap<CBroadcastObserver> m_observers;
    std::atomic<int> m_iPendingNotifications{0};
};
} // namespace tessel
