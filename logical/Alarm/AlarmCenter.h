#pragma once
// The meeting point of alarms: factories push records, the centre's thread (every 300 ms) merges repeats
// into active alarms or numbers new ones, tells the listeners, and ends alarms silent for 10 seconds.
//
// Locks: queue, active, listener. The active lock is always taken before the listener lock; the queue lock
// is never held with either.

#include <PluginAPI/Alarm/AlarmDefine.h>
#include <PluginAPI/Device/DeviceDefine.h>

#include <Tamber/SingleBaseThread.h>
#include <Tamber/Singleton.h>
#include <zux/zux.h>

#include <ctime>
#include <functional>
#include <list>
#include <memory>
#include <shared_mutex>

struct DAXO_ALARMER;
namespace Zebo
{
struct struZeboEventInfo;
}

namespace tessel
{
class IAlarm;
class IAlarmListener;
class IAlarmNodeLookup;
class IAlarmUploaders;
struct CAlarmFactorySlots;

// The library callbacks; the user data is the centre.
void SDKAlarmCallback(int command, void* alarmer, char* buffer, unsigned int length, void* user);
void SDKAlarmCallbackACS(Zebo::struZeboEventInfo* event, const char* text, void* user);
void OpenSDKAlarmMessageCallBack(const char* first, const char* second, const char* third, void* user);

class CAlarmCenter : public Tamber::CSingleton<CAlarmCenter>, public Tamber::CSingleBaseThread
{
    friend class Tamber::CSingleton<CAlarmCenter>;
    friend void SDKAlarmCallbackACS(Zebo::struZeboEventInfo* event, const char* text, void* user);

public:
    using Clock = std::function<std::time_t()>;
    static constexpr int kCycleMs = 300;

    ~CAlarmCenter() override;

    // Factories, alarm work thread, uploaders, the centre's thread, then the library callbacks; stopped in
    // the reverse order. Each runs once per start.
    void InitCenter();
    void UninitCenter();

    // Intake, on the libraries' threads: each raw record goes to the factory that owns its command code;
    // other codes, and every record while the centre is stopped, are ignored.
    void ReceiveAlarmData(int command, DAXO_ALARMER* alarmer, char* buffer, unsigned int length);
    void ReceiveAlarmDataACS(Zebo::struZeboEventInfo* event, const char* text);
    void ReceiveOpenSDKAlarmData(const char* first, const char* second, const char* third);
    // An alarm the client raises itself for a device login, produced like a device's 0x4000 record.
    void ReceiveAlarm(int loginID, Alarm::AlarmType type);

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
    void DeleteFactories();
    // The active list and the refresh-time list change only through these, so that the merge index
    // stays in step with them (active lock held).
    void AppendActiveNTS(IAlarm* alarm, std::time_t refreshed);
    IAlarm* TakeActiveNTS(std::list<IAlarm*>::iterator alarm, std::list<std::time_t>::iterator refreshed);
    // The active alarm the record repeats, or the end of the active list.
    std::list<IAlarm*>::iterator FindRepeatedNTS(const IAlarm* alarm, std::list<std::time_t>::iterator& refreshed);

    bool m_bInitialized = false;
    // Held shared by every reception, exclusively while the factories are deleted.
    std::shared_mutex m_factoryMutex;
    std::unique_ptr<CAlarmFactorySlots> m_pFactories;
    std::list<IAlarm*> m_lstIncoming;
    ZUX_Mutex m_queueMutex = nullptr;
    std::list<IAlarm*> m_lstActive;
    std::list<std::time_t> m_lstRefreshTimes;
    // Merge key -> active entry, guarded by the active lock: a repeat is found without walking the list.
    struct CActiveIndex;
    std::unique_ptr<CActiveIndex> m_pActiveIndex;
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
