#pragma once
// Inside the playback library: the thread each playback or search object reports from. Work and notices
// run there in the order they were posted; observers are called there only, never on a caller's thread.

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace Rekmo::details
{
template <class Observer, class Param> class CNotifier
{
public:
    using Method = void (Observer::*)(const Param&);

    explicit CNotifier(Method method) : m_method(method), m_thread([this] { Run(); }) {}
    ~CNotifier()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_bQuit = true;
            m_queue.clear();
        }
        m_wake.notify_all();
        m_thread.join();
    }
    CNotifier(const CNotifier&) = delete;
    CNotifier& operator=(const CNotifier&) = delete;

    bool Register(Observer* observer)
    {
        if (observer == nullptr)
        {
            return false;
        }
        std::lock_guard<std::recursive_mutex> lock(m_deliverMutex);
        if (std::find(m_observers.begin(), m_observers.end(), observer) == m_observers.end())
        {
            m_observers.push_back(observer);
        }
        return true;
    }

    // Returns once no notice is being delivered to the observer; none reaches it afterwards.
    bool SyncUnregister(Observer* observer)
    {
        std::lock_guard<std::recursive_mutex> lock(m_deliverMutex);
        const auto found = std::find(m_observers.begin(), m_observers.end(), observer);
        if (found == m_observers.end())
        {
            return false;
        }
        m_observers.erase(found);
        return true;
    }

    // False while a notice is being delivered on another thread; the caller retries.
    bool TryUnregister(Observer* observer)
    {
        std::unique_lock<std::recursive_mutex> lock(m_deliverMutex, std::try_to_lock);
        if (!lock.owns_lock())
        {
            return false;
        }
        m_observers.erase(std::remove(m_observers.begin(), m_observers.end(), observer), m_observers.end());
        return true;
    }

    // Delivered at once on the notifying thread itself, otherwise queued to it. Never called with a lock of
    // the caller's held.
    void Notify(const Param& param)
    {
        if (OnThread())
        {
            Deliver(param);
            return;
        }
        Post([this, param] { Deliver(param); });
    }

    void Post(std::function<void()> work)
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (m_bQuit)
            {
                return;
            }
            m_queue.push_back(std::move(work));
            ++m_posted;
        }
        m_wake.notify_all();
    }

    // Waits until everything posted so far has run (at once on the notifying thread itself).
    void Drain()
    {
        if (OnThread())
        {
            return;
        }
        std::unique_lock<std::mutex> lock(m_mutex);
        const std::uint64_t target = m_posted;
        m_done.wait(lock, [&] { return m_finished >= target || m_bQuit; });
    }

    // Drops what has not started and waits for what runs.
    void Drop()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_finished += m_queue.size();
        m_queue.clear();
        if (!OnThread())
        {
            m_done.wait(lock, [&] { return m_finished >= m_posted || m_bQuit; });
        }
    }

    // Called on the thread about every interval while set; null stops it.
    void SetTick(std::function<void()> tick, std::chrono::milliseconds interval)
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_tick = std::move(tick);
            m_interval = interval;
        }
        m_wake.notify_all();
    }

    bool OnThread() const { return std::this_thread::get_id() == m_thread.get_id(); }

private:
    void Deliver(const Param& param)
    {
        std::lock_guard<std::recursive_mutex> lock(m_deliverMutex);
        const std::vector<Observer*> observers = m_observers;
        for (Observer* observer : observers)
        {
            if (std::find(m_observers.begin(), m_observers.end(), observer) != m_observers.end())
            {
                (observer->*m_method)(param);
            }
        }
    }

    void Run()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        auto nextTick = std::chrono::steady_clock::now() + m_interval;
        while (!m_bQuit)
        {
            if (!m_queue.empty())
            {
                std::function<void()> work = std::move(m_queue.front());
                m_queue.pop_front();
                lock.unlock();
                work();
                lock.lock();
                ++m_finished;
                m_done.notify_all();
                continue;
            }
            if (m_tick && std::chrono::steady_clock::now() >= nextTick)
            {
                std::function<void()> tick = m_tick;
                lock.unlock();
                tick();
                lock.lock();
                nextTick = std::chrono::steady_clock::now() + m_interval;
                continue;
            }
            if (m_tick)
            {
                m_wake.wait_until(lock, nextTick);
            }
            else
            {
                m_wake.wait(lock);
                nextTick = std::chrono::steady_clock::now() + m_interval;
            }
        }
        m_done.notify_all();
    }

    Method m_method;
    std::recursive_mutex m_deliverMutex;
    std::vector<Observer*> m_observers;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_done;
    std::deque<std::function<void()>> m_queue;
    std::uint64_t m_posted = 0;
    std::uint64_t m_finished = 0;
    std::function<void()> m_tick;
    std::chrono::milliseconds m_interval{100};
    bool m_bQuit = false;
    std::thread m_thread; // last: starts once the members above exist
};
} // namespace Rekmo::details
