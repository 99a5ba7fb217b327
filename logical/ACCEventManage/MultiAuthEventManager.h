#pragma once
// The process-wide queue of multiple-authentication requests, in arrival order. Every change reaches the observers
// on the notify message loop, never inside the call that made it. Calls on the queue and its events come from the
// GUI thread; the queue lock is a reader/writer lock and never nests with the observer list's locks.

#include "logical/ACCEventManage/MultiAuthEvent.h"
#include "logical/ACCEventManage/MultiAuthEventMgrObserver.h"
#include "logical/Entity/ObserverableWrap.h"

#include <Tamber/RunnableMethod.h>
#include <Tamber/ScopedRefptr.h>
#include <Tamber/Singleton.h>

#include <ctime>
#include <functional>
#include <mutex>
#include <shared_mutex>
#include <string>
#include <vector>

namespace Tessel
{
class CMultiAuthEventManager
{
public:
    using EventPtr = Tamber::CScopedRefptr<CMultiAuthEvent>;
    using Clock = std::function<time_t()>;

    // Queues a new event for the door and announces it; null when it cannot be made.
    EventPtr CreateMultiAuthEvent(const std::string& doorGuid, time_t eventTime);
    // A copy of the queue; false when it is empty.
    bool GetAllAuthEvent(std::vector<EventPtr>& events);
    EventPtr FindMultiAuthEvent(const std::string& eventGuid);
    EventPtr FindMultiAuthEvent(const std::string& deviceGuid, const std::string& doorGuid);
    // Positions count from 1; -1 with null when there is no such event.
    EventPtr GetNextMultiAuthEvent(const std::string& eventGuid, int& position);
    EventPtr GetPreviousMultiAuthEvent(const std::string& eventGuid, int& position);
    // The next event awaiting a decision after the given one, wrapping round, never the given one itself.
    EventPtr GetNextValidMultiAuthEvent(const std::string& eventGuid, int& position);
    int GetCurEventPos(const std::string& eventGuid);
    int GetEventCount() const;
    int GetValidEventCount();
    void RemoveEvent(const std::string& eventGuid);
    // Empties the queue without announcing it.
    void ClearEvents();

    // Posts a notification to the notify message loop.
    void AddToQueue(const CMultiAuthEventMgrObserver::Param& param);
    // One notification pass, on the calling thread.
    void NotifyObserversEIT(const CMultiAuthEventMgrObserver::Param& param);

    // Later observers are called first.
    bool RegisterObserver(CMultiAuthEventMgrObserver* observer);
    // Never waits; safe from inside a notification.
    bool AsyncUnregisterObserver(CMultiAuthEventMgrObserver* observer);
    // Returns once no notification pass runs and the observer is out, so that it can be destroyed at once. Never
    // from inside a notification.
    bool SyncUnregisterObserver(CMultiAuthEventMgrObserver* observer);

    // The time the events' remaining seconds are counted from; the system clock unless replaced (an empty clock
    // restores it).
    void SetClock(Clock clock);
    time_t Now() const;

    // Whether the door belongs to the device, by the maker-device manager's door record: a device may only ask
    // for its own doors.
    static bool IsDoorOfDevice(const std::string& deviceGuid, const std::string& doorGuid);

private:
    friend class Tamber::CSingleton<CMultiAuthEventManager>;
    CMultiAuthEventManager() = default;
    ~CMultiAuthEventManager();

    int IndexOf(const std::string& eventGuid) const;
    void PostDestroy(const EventPtr& event);

    tessel::CObserverableWrap<CMultiAuthEventMgrObserver> m_observers;
    mutable std::shared_mutex m_queueLock;
    std::vector<EventPtr> m_events;
    mutable std::mutex m_clockLock;
    Clock m_clock;
    // Last, so that it is invalidated first: notification tasks still waiting then do nothing.
    Tamber::CScopedRunnableMethodFactory<CMultiAuthEventManager> m_factory{this};
};
} // namespace Tessel
