#pragma once
// The daily device time synchronisation: a thread that, once a second, compares the time of day with the system
// options' synchronisation time and, when that time has come, sets the clock of every maker device; the failures
// are told in one event notice. It runs while the operator's automatic synchronisation is on. Reached through
// OxelGUIToolkit::CUiSingleton<CSyncTimeMgr>::Instance().

#include <OxelGUIToolkit/UiSingleton.h>

#include <QtCore/QMutex>
#include <QtCore/QThread>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

class CSyncTimeMgr : public QThread, public OxelGUIToolkit::CUiSingleton<CSyncTimeMgr>
{
    Q_OBJECT

public:
    explicit CSyncTimeMgr(QObject* parent = nullptr);
    ~CSyncTimeMgr() override;

    // False when the thread was running already.
    bool StartSyncTime();
    // Returns once the thread has ended; a synchronisation under way is finished first.
    void StopSyncTime();
    bool BeginThread() { return StartSyncTime(); }
    void EndThread() { StopSyncTime(); }
    bool IsSyncing() const;

    // The names of the devices of the last synchronisation; they wait for a synchronisation under way.
    void GetLastSuccessList(std::vector<std::string>& names) const;
    void GetLastFailedList(std::vector<std::string>& names) const;

    // What the worker takes as the time of day ("hh:mm:ss"), the synchronisation time and the pause between two
    // cycles; tests set them before the start. By default the local clock, the system options and 1000 ms.
    void SetTimeSources(std::function<std::string()> timeOfDay, std::function<std::string()> syncTime,
                        int cycleMilliseconds);

signals:
    void SignalCheckTimeOver();

public slots:
    void OnCheckResult();

protected:
    void run() override;

private:
    // Whether the configured second lies after the previous cycle's reading and at or before this one's, the
    // turn of midnight included; on the first cycle only the second itself counts, and after a clock set back
    // none.
    static bool IsDue(int configured, int previous, int now);

    mutable QMutex m_mutex;
    std::atomic<bool> m_bRun{false};
    std::vector<std::string> m_lastSuccess;
    std::vector<std::string> m_lastFailed;

    std::mutex m_sleepMutex;
    std::condition_variable m_wake;
    std::function<std::string()> m_timeOfDay;
    std::function<std::string()> m_syncTime;
    int m_iCycleMs = 1000;
};
