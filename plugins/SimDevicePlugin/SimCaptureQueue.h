#pragma once
// The plug-in's own thread for the slow device work (channel pictures, logins again): jobs run one after the
// other; those still waiting when the queue goes are dropped, the running one is finished.

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace MedrionSim
{
struct Picture;
}

namespace SimDevice
{
// Writes a channel's test pattern into the client's capture folder; the path, empty when the file could not be
// written.
std::string WriteCapturePicture(const MedrionSim::Picture& picture, const std::string& fileStem);

class CSimCaptureQueue
{
public:
    CSimCaptureQueue() : m_thread([this] { Run(); }) {}
    ~CSimCaptureQueue()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_bStop = true;
        }
        m_wake.notify_all();
        m_thread.join();
    }
    CSimCaptureQueue(const CSimCaptureQueue&) = delete;
    CSimCaptureQueue& operator=(const CSimCaptureQueue&) = delete;

    void Post(std::function<void()> job)
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_jobs.push_back(std::move(job));
        }
        m_wake.notify_one();
    }

private:
    void Run()
    {
        for (;;)
        {
            std::function<void()> job;
            {
                std::unique_lock<std::mutex> lock(m_mutex);
                m_wake.wait(lock, [this] { return m_bStop || !m_jobs.empty(); });
                if (m_bStop)
                {
                    return;
                }
                job = std::move(m_jobs.front());
                m_jobs.pop_front();
            }
            job();
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<std::function<void()>> m_jobs;
    bool m_bStop = false;
    std::thread m_thread; // last: it starts once the rest is made
};
} // namespace SimDevice
