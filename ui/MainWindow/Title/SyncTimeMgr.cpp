#include "ui/MainWindow/Title/SyncTimeMgr.h"

CSyncTimeMgr::CSyncTimeMgr(QObject* parent) : QThread(parent) {}

CSyncTimeMgr::~CSyncTimeMgr()
{
    StopSyncTime();
}

bool CSyncTimeMgr::StartSyncTime()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_bRun)
        {
            return false;
        }
        m_bRun = true;
    }
    // A thread told to stop may still be finishing.
    wait();
    start(QThread::InheritPriority);
    return true;
}

void CSyncTimeMgr::StopSyncTime()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_bRun = false;
    }
    m_wake.notify_all();
    wait();
}

bool CSyncTimeMgr::IsSyncing() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_bRun && isRunning();
}

void CSyncTimeMgr::run()
{
    // The daily synchronisation itself comes with the device tools; until then the thread only waits for its stop.
    std::unique_lock<std::mutex> lock(m_mutex);
    m_wake.wait(lock, [this] { return !m_bRun; });
}
