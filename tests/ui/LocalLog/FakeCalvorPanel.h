#pragma once
// An alarm panel for the event log search: answers a log request later with a notice on a thread of its own, and
// logs in when asked, at once or after a delay.

#include "logical/Device/AbstractCalvorDeviceObserver.h"
#include <PluginAPI/Device/AbstractCalvorDevice.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <set>
#include <string>
#include <thread>

namespace Tessel::test
{
class CFakeCalvorPanel : public tessel::IAbstractCalvorDevice
{
public:
    ~CFakeCalvorPanel() override { Join(); }

    std::string GetPluginID() const override { return "calvor"; }
    void Login() override
    {
        ++logins;
        const auto delay = loginDelay;
        Join();
        m_loginThread = std::thread(
            [this, delay]
            {
                std::this_thread::sleep_for(delay);
                loggedIn = true;
            });
    }
    bool IsLogin() const override { return loggedIn; }
    bool SearchEventLog() override
    {
        ++requests;
        return searchAnswer;
    }
    void RegisterObserver(tessel::IAbstractCalvorDeviceObserver* observer) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_observers.insert(observer);
    }
    // Returns only when no notice to the observer runs.
    void UnregisterObserver(tessel::IAbstractCalvorDeviceObserver* observer) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_observers.erase(observer);
    }
    // Sends the notice to every observer from a thread of the panel's, and waits until it has been sent.
    void Notify(int kind, const std::string& log)
    {
        std::thread sender(
            [this, kind, log]
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                tessel::IAbstractCalvorDeviceObserver::Param param;
                param.uiDeviceID = 5;
                param.iState = kind;
                param.strLogInfo = log;
                for (tessel::IAbstractCalvorDeviceObserver* observer : m_observers)
                {
                    observer->UpdateCalvorDeviceState(param);
                }
            });
        sender.join();
    }
    std::size_t Observers()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_observers.size();
    }

    std::atomic<bool> loggedIn{true};
    std::chrono::milliseconds loginDelay{0};
    std::atomic<int> logins{0};
    std::atomic<int> requests{0};
    bool searchAnswer = true;

private:
    void Join()
    {
        if (m_loginThread.joinable())
        {
            m_loginThread.join();
        }
    }

    std::mutex m_mutex;
    std::set<tessel::IAbstractCalvorDeviceObserver*> m_observers;
    std::thread m_loginThread;
};
} // namespace Tessel::test
