#pragma once
// Paces the alarm pop-up window: keys pushed as alarms come in are released to the observers in arrival
// order, at most 4 on display at a time, each counting as shown for 5 seconds of the whole-second clock.
// The cycle runs every 500 ms; observers are told on the notify loop.
//
// Locks: incoming and shown, never held together; posting to the notify loop happens under the shown lock.

#include "logical/Alarm/PrioritizeDisplayLatestAlarmObserver.h"
#include "logical/Entity/ObserverableWrap.h"

#include <Tamber/RunnableMethod.h>
#include <Tamber/SingleBaseThread.h>
#include <Tamber/Singleton.h>
#include <zux/zux.h>

#include <cstdint>
#include <ctime>
#include <functional>
#include <list>

namespace tessel
{
class CPrioritizeDisplayLatestAlarmCenter : public Tamber::CSingleton<CPrioritizeDisplayLatestAlarmCenter>,
                                            public Tamber::CSingleBaseThread,
                                            public CObserverableWrap<CPrioritizeDisplayLatestAlarmObserver>
{
    friend class Tamber::CSingleton<CPrioritizeDisplayLatestAlarmCenter>;

public:
    using Clock = std::function<std::time_t()>;
    static constexpr int kCycleMs = 500;
    static constexpr std::size_t kMaxShown = 4;
    static constexpr std::time_t kShownSeconds = 5;
    // Keys waiting at most: each names a new row of the alarm list, which keeps 1,000 rows, so a key pushed 1,000
    // keys ago names a row the list has dropped. Under a flood the oldest waiting key goes.
    static constexpr std::size_t kMaxWaiting = 1000;

    ~CPrioritizeDisplayLatestAlarmCenter() override;

    // Each runs once per start; repeated calls do nothing.
    void InitCenter();
    void UninitCenter();

    // The same key may be pushed more than once: each push is shown on its own. With kMaxWaiting keys waiting the
    // oldest of them is dropped.
    void PushAlarm(std::uint32_t key);
    // Drops every waiting and shown key; notifications already posted still arrive.
    void ClearAlarm();

    // One cycle of the centre's thread.
    void Run() override;

    // Another whole-second clock than the wall clock (null: the wall clock). Set before the thread starts.
    void SetClock(Clock clock);

private:
    CPrioritizeDisplayLatestAlarmCenter();

    void NotifyObserversEIT(const CPrioritizeDisplayLatestAlarmObserver::Param& param);
    std::time_t Now() const;

    Tamber::CScopedRunnableMethodFactory<CPrioritizeDisplayLatestAlarmCenter> m_methodFactory{this};
    bool m_bInitialized = false;
    std::list<std::uint32_t> m_lstIncoming;
    ZUX_Mutex m_incomingMutex = nullptr;
    std::list<std::uint32_t> m_lstShown;
    std::list<std::time_t> m_lstShownTimes;
    ZUX_Mutex m_shownMutex = nullptr;
    Clock m_clock;
};
} // namespace tessel
