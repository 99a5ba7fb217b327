#pragma once
// The device time synchronisation worker: one thread that runs while the operator's automatic synchronisation
// is on. Reached through OxelGUIToolkit::CUiSingleton<CSyncTimeMgr>::Instance().

#include <QtCore/QThread>

#include <condition_variable>
#include <mutex>

class CSyncTimeMgr : public QThread
{
    Q_OBJECT

public:
    explicit CSyncTimeMgr(QObject* parent = nullptr);
    ~CSyncTimeMgr() override;

    // False when the thread was running already.
    bool StartSyncTime();
    // Returns once the thread has ended.
    void StopSyncTime();
    bool IsSyncing() const;

protected:
    void run() override;

private:
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_bRun = false;
};
