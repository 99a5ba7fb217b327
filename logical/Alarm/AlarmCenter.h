#pragma once
// The meeting point of alarms: factories push records, the centre's thread (every 300 ms) merges repeats
// into active alarms or numbers new ones, tells the listeners, and ends alarms silent for 10 seconds.
//
// Locks: queue, active, listener. The active lock is always taken before the listener lock; the queue lock
// is never held with either.

#include "logical/Alarm/AlarmDefine.h"
#include "logical/DeviceDefine.h"

#include <Tamber/SingleBaseThread.h>
#include <Tamber/Singleton.h>
#include <zux/zux.h>

#include <ctime>
#include <functional>
#include <list>
#include <memory>

namespace tessel
{
class IAlarm;
class IAlarmListener;
class IAlarmNodeLookup;
class IAlarmUploaders;

class CAlarmCenter : public Tamber::CSingleton<CAlarmCenter>, public Tamber::CSingleBaseThread
{
    friend class Tamber::CSingleton<CAlarmCenter>;

public:
    using Clock = std::function<std::time_t()>;

    ~CAlarmCenter() override;

    void InitCenter();
    void UninitCenter();

    // Takes ownership of a non-null record.
    void PushAlarm(IAlarm* alarm);
    bool RegisterListener(IAlarmListener* listener);
    // Once this returns, the centre makes no further call to the listener.
    bool UnregisterListener(IAlarmListener* listener);
    void ClearAlarm();

    // One cycle of the centre's thread.
    void Run() override;

    // Merges a repeat into the active alarm it repeats; the caller holds the active lock.
    bool AdjustOrderIfExistNTS(IAlarm* alarm);

    // Another world than the group manager, the facade, the uploaders and the wall clock (null: the
    // default). Set before the thread starts.
    void SetNodeLookup(IAlarmNodeLookup* lookup);
    void SetUploaders(IAlarmUploaders* uploaders);
    void SetClock(Clock clock);

private:
    CAlarmCenter();

    void LinkCamera(IAlarm* alarm) const;
    void LinkCIDCamera(IAlarm* alarm) const;
    void LinkAcsCamera(IAlarm* alarm, Event::EventType event) const;
    // Deletes a record; its pictures are freed unless the deliveries gave them to the picture uploader.
    void DeleteAlarm(IAlarm* alarm, bool wasActive);
    void EndFrontNTS();

    bool m_bInitialized = false;
    std::list<IAlarm*> m_lstIncoming;
    ZUX_Mutex m_queueMutex = nullptr;
    std::list<IAlarm*> m_lstActive;
    std::list<std::time_t> m_lstRefreshTimes;
    ZUX_Mutex m_activeMutex = nullptr;
    std::list<IAlarmListener*> m_lstPendingListeners;
    std::list<IAlarmListener*> m_lstListeners;
    ZUX_Mutex m_listenerMutex = nullptr;

    std::unique_ptr<IAlarmNodeLookup> m_pDefaultLookup;
    std::unique_ptr<IAlarmUploaders> m_pDefaultUploaders;
    IAlarmNodeLookup* m_pLookup = nullptr;
    IAlarmUploaders* m_pUploaders = nullptr;
    Clock m_clock;
};

namespace details
{
extern unsigned int uAlarmIDRefCount;
extern unsigned int uAlarmPulseNoRefCount;

bool IsFilterAlarm(const IAlarmListener* listener, const IAlarm* alarm);
void SendAlarmToListeners(IAlarm* alarm, const std::list<IAlarmListener*>& listeners, bool begin,
                          IAlarmUploaders& uploaders);
void SetAlarmPulseToListeners(IAlarm* alarm, const std::list<IAlarmListener*>& listeners, IAlarmUploaders& uploaders);
void SetAlarmPulseNo(IAlarm* alarm);
bool IsAlarmInQue(const IAlarm* alarm, const std::list<IAlarm*>& alarms);
} // namespace details
} // namespace tessel
