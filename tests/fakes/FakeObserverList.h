#pragma once

#include <algorithm>
#include <mutex>
#include <vector>

namespace tessel::test
{
// The observers registered with a fake element through any of its copies. A report runs on the calling
// thread and holds the list for the whole round, so once Unregister has returned no callback arrives;
// an observer may unregister from inside its own callback.
template <class Observer> class CFakeObserverList
{
public:
    void Register(Observer* observer)
    {
        std::lock_guard<std::recursive_mutex> lock(m_mutex);
        m_observers.push_back(observer);
    }

    void Unregister(Observer* observer)
    {
        std::lock_guard<std::recursive_mutex> lock(m_mutex);
        auto it = std::find(m_observers.begin(), m_observers.end(), observer);
        if (it != m_observers.end())
        {
            m_observers.erase(it);
        }
    }

    std::size_t Count() const
    {
        std::lock_guard<std::recursive_mutex> lock(m_mutex);
        return m_observers.size();
    }

    // Calls (observer->*update)(param) on every observer still registered, in registration order.
    template <class Param> void Notify(void (Observer::*update)(const Param&), const Param& param)
    {
        std::lock_guard<std::recursive_mutex> lock(m_mutex);
        const std::vector<Observer*> round = m_observers;
        for (Observer* observer : round)
        {
            if (std::find(m_observers.begin(), m_observers.end(), observer) != m_observers.end())
            {
                (observer->*update)(param);
            }
        }
    }

private:
    mutable std::recursive_mutex m_mutex;
    std::vector<Observer*> m_observers;
};
} // namespace tessel::test
