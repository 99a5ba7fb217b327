#pragma once
// The observer list of a subject. A notification round holds the list mutex while the observers run;
// an observer that leaves during a round (or while another thread changes the list) is put on the
// pending list and taken out by the running round, before it would be called and at the round's end.

#include <algorithm>
#include <atomic>
#include <chrono>
#include <list>
#include <mutex>
#include <thread>

namespace tessel
{
template <class Observer> class CObserverableWrap
{
public:
    CObserverableWrap() = default;
    CObserverableWrap(const CObserverableWrap&) = delete;
    CObserverableWrap& operator=(const CObserverableWrap&) = delete;

    // Waits for a running round of this subject: never call it from inside one.
    bool RegisterObserver(Observer* observer)
    {
        if (observer == nullptr)
        {
            return false;
        }
        std::lock_guard<std::mutex> lock(m_listMutex);
        m_observers.push_back(observer);
        return true;
    }

    // As RegisterObserver, but the observer is called before those registered earlier.
    bool RegisterObserverAtFront(Observer* observer)
    {
        if (observer == nullptr)
        {
            return false;
        }
        std::lock_guard<std::mutex> lock(m_listMutex);
        m_observers.push_front(observer);
        return true;
    }

    // Never waits; safe from inside an update of the same subject.
    bool AsyncUnregisterObserver(Observer* observer)
    {
        if (observer == nullptr)
        {
            return false;
        }
        // The round's own thread holds the list mutex already; trying it again there is not allowed.
        if (m_roundThread.load(std::memory_order_acquire) != std::this_thread::get_id() && m_listMutex.try_lock())
        {
            EraseFirst(observer);
            m_listMutex.unlock();
            return true;
        }
        std::lock_guard<std::mutex> lock(m_pendingMutex);
        m_pending.push_back(observer);
        return true;
    }

    // Returns once no round runs and the observer is out. From inside a round on its own thread it
    // cannot wait for that round: the observer is then taken out by the round, as an asynchronous one.
    bool SyncUnregisterObserver(Observer* observer)
    {
        if (m_roundThread.load(std::memory_order_acquire) == std::this_thread::get_id())
        {
            std::lock_guard<std::mutex> lock(m_pendingMutex);
            m_pending.push_back(observer);
            return true;
        }
        m_pendingMutex.lock();
        while (!m_listMutex.try_lock())
        {
            // Never wait for the list while holding the pending mutex: the running round needs it.
            m_pendingMutex.unlock();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            m_pendingMutex.lock();
        }
        EraseFirst(observer);
        m_listMutex.unlock();
        m_pendingMutex.unlock();
        return true;
    }

    // One round: every observer in registration order, on the calling thread.
    template <class Param> void NotifyObservers(void (Observer::*update)(const Param&), const Param& param)
    {
        std::lock_guard<std::mutex> listLock(m_listMutex);
        m_roundThread.store(std::this_thread::get_id(), std::memory_order_release);
        for (auto it = m_observers.begin(); it != m_observers.end();)
        {
            if (TakePending(*it))
            {
                it = m_observers.erase(it);
                continue;
            }
            ((*it)->*update)(param);
            ++it;
        }
        {
            std::lock_guard<std::mutex> pendingLock(m_pendingMutex);
            for (Observer* observer : m_pending)
            {
                EraseFirst(observer);
            }
            m_pending.clear();
        }
        m_roundThread.store(std::thread::id(), std::memory_order_release);
    }

private:
    // Caller holds the list mutex.
    void EraseFirst(Observer* observer)
    {
        auto it = std::find(m_observers.begin(), m_observers.end(), observer);
        if (it != m_observers.end())
        {
            m_observers.erase(it);
        }
    }

    // Removes one pending entry of the observer; true when there was one.
    bool TakePending(Observer* observer)
    {
        std::lock_guard<std::mutex> lock(m_pendingMutex);
        auto it = std::find(m_pending.begin(), m_pending.end(), observer);
        if (it == m_pending.end())
        {
            return false;
        }
        m_pending.erase(it);
        return true;
    }

    std::list<Observer*> m_observers;
    std::mutex m_listMutex;
    std::list<Observer*> m_pending;
    std::mutex m_pendingMutex;
    std::atomic<std::thread::id> m_roundThread{};
};
} // namespace tessel
