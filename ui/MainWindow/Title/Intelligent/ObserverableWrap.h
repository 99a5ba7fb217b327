#pragma once
// The observer list of a statistics search source: notifications walk it under one mutex, and observers are
// removed either between notifications or, while one runs, at its next step.

#include <zux/zux.h>

#include <algorithm>
#include <list>
#include <mutex>

namespace Tessel
{
template <class Subject, class Observer> class CObserverableWrap
{
public:
    explicit CObserverableWrap(Subject* subject = nullptr) : m_pSubject(subject) {}

    // Puts the observer at the front of the list.
    void RegisterObserver(Observer* observer)
    {
        std::lock_guard<std::mutex> lock(m_notifyMutex);
        m_observers.push_front(observer);
    }

    // Returns once the observer is off the list; never while a notification calls it.
    void SyncUnregisterObserver(Observer* observer)
    {
        m_pendingMutex.lock();
        while (!m_notifyMutex.try_lock())
        {
            m_pendingMutex.unlock();
            ZUX_Sleep(10);
            m_pendingMutex.lock();
        }
        const auto found = std::find(m_observers.begin(), m_observers.end(), observer);
        if (found != m_observers.end())
        {
            m_observers.erase(found);
        }
        m_notifyMutex.unlock();
        m_pendingMutex.unlock();
    }

    // Drops the observer at the next chance (the walk in progress skips it).
    void AsyncUnregisterObserver(Observer* observer)
    {
        std::lock_guard<std::mutex> lock(m_pendingMutex);
        m_pending.push_back(observer);
    }

    std::mutex& GetNotifyMutex() { return m_notifyMutex; }
    // Registration when the caller already holds the notification mutex.
    void RegisterObserverLocked(Observer* observer) { m_observers.push_front(observer); }

protected:
    template <class Call> void NotifyAll(Call&& call)
    {
        std::lock_guard<std::mutex> lock(m_notifyMutex);
        for (auto it = m_observers.begin(); it != m_observers.end();)
        {
            bool dropped = false;
            {
                std::lock_guard<std::mutex> pending(m_pendingMutex);
                const auto found = std::find(m_pending.begin(), m_pending.end(), *it);
                if (found != m_pending.end())
                {
                    m_pending.erase(found);
                    dropped = true;
                }
            }
            if (dropped)
            {
                it = m_observers.erase(it);
                continue;
            }
            call(*it);
            ++it;
        }
        std::lock_guard<std::mutex> pending(m_pendingMutex);
        for (Observer* observer : m_pending)
        {
            m_observers.remove(observer);
        }
        m_pending.clear();
    }

    Subject* m_pSubject;

private:
    std::list<Observer*> m_observers;
    std::mutex m_notifyMutex;
    std::list<Observer*> m_pending;
    std::mutex m_pendingMutex;
};
} // namespace Tessel
