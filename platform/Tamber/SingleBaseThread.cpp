#include <Tamber/SingleBaseThread.h>

#include <chrono>

namespace Tamber
{
CSingleBaseThread::CSingleBaseThread() = default;

CSingleBaseThread::~CSingleBaseThread()
{
    EndThread();
}

bool CSingleBaseThread::BeginThread(int cycleMs)
{
    std::lock_guard<std::mutex> control(m_controlMutex);
    if (m_thread.joinable())
    {
        return false;
    }
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stop = false;
        m_running = true;
    }
    m_thread = std::thread([this, cycleMs] { ThreadMain(cycleMs < 0 ? 0 : cycleMs); });
    return true;
}

void CSingleBaseThread::EndThread()
{
    std::lock_guard<std::mutex> control(m_controlMutex);
    if (!m_thread.joinable())
    {
        return;
    }
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stop = true;
    }
    m_wake.notify_all();
    if (m_thread.get_id() == std::this_thread::get_id())
    {
        m_thread.detach(); // asked from Run: the thread ends after it returns
    }
    else
    {
        m_thread.join();
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    m_running = false;
}

bool CSingleBaseThread::IsRunning() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_running && !m_stop;
}

void CSingleBaseThread::ThreadMain(int cycleMs)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    while (!m_stop)
    {
        lock.unlock();
        Run();
        lock.lock();
        m_wake.wait_for(lock, std::chrono::milliseconds(cycleMs), [this] { return m_stop; });
    }
}
} // namespace Tamber
