/*
 * Runs a worker thread that reads the time of day each cycle, turns it and the configured time
 * into seconds, and has the device manager check every clock when the configured second has been
 * crossed. The result lists are filled under m_mutex, then a signal brings OnCheckResult back to
 * the owner's thread to report failures. m_bRun ends the loop, and m_sleepMutex with m_wake cuts
 * the pause between cycles short.
 */
#include "ui/MainWindow/Title/SyncTimeMgr.h"

#include "logical/System/SystemConfig.h"
#include "logical/System/SystemManager.h"
#include "ui/resources/DeviceManager.h"

#include <OxelGUIToolkit/GUIToolkit.h>
#include <Tamber/Singleton.h>
#include <Tamber/TimeUtil.h>
#include <Vistrel/InformationMgr.h>

#include <QtCore/QMutexLocker>

#include <chrono>
#include <ctime>

namespace
{
// Seconds of the day of "hh:mm:ss"; -1 for any other text.
int SecondsOf(const std::string& text)
{
    // Only the exact two-digit form passes: "01:02:03" gives 3723, "1:02:03" gives -1, which IsDue
    // answers with false.
    if (text.size() != 8 || text[2] != ':' || text[5] != ':')
    {
        return -1;
    }
    int value[3] = {0, 0, 0};
    for (int part = 0; part < 3; ++part)
    {
        const char high = text[part * 3];
        const char low = text[part * 3 + 1];
        if (high < '0' || high > '9' || low < '0' || low > '9')
        {
            return -1;
        }
        value[part] = (high - '0') * 10 + (low - '0');
    }
    if (value[0] > 23 || value[1] > 59 || value[2] > 59)
    {
        return -1;
    }
    return value[0] * 3600 + value[1] * 60 + value[2];
}

std::string LocalTimeOfDay()
{
    return Tamber::TimeUtil::TimeT2StrTime(std::time(nullptr));
}

std::string ConfiguredSyncTime()
{
    tessel::CSystemManager* system = Tamber::CSingleton<tessel::CSystemManager>::Instance();
    const tessel::CSystemConfig* config = system != nullptr ? system->GetSystemConfig() : nullptr;
    // Without a configuration the text is no time of day, so SecondsOf gives -1 and no cycle is
    // due.
    return config != nullptr ? config->GetSyncTime() : std::string();
}
} // namespace

CSyncTimeMgr::CSyncTimeMgr(QObject* parent)
    : QThread(parent), m_timeOfDay(LocalTimeOfDay), m_syncTime(ConfiguredSyncTime)
{
    // The signal is emitted from the worker while this object belongs to the thread that created
    // it, so Qt queues the call. OnCheckResult can therefore take m_mutex although run still holds
    // it when emitting.
    connect(this, &CSyncTimeMgr::SignalCheckTimeOver, this, &CSyncTimeMgr::OnCheckResult);
}

CSyncTimeMgr::~CSyncTimeMgr()
{
    StopSyncTime();
}

bool CSyncTimeMgr::StartSyncTime()
{
    if (isRunning())
    {
        return false;
    }
    {
        QMutexLocker lock(&m_mutex);
        m_bRun = true;
    }
    start(QThread::InheritPriority);
    return !isFinished();
}

void CSyncTimeMgr::StopSyncTime()
{
    {
        QMutexLocker lock(&m_mutex);
        m_bRun = false;
    }
    {
        // Taking the lock once, with nothing to do under it, makes sure the worker is either
        // before its test of m_bRun or already waiting. Without it the notification could fall
        // between test and wait, and the stop would last a whole cycle.
        std::lock_guard<std::mutex> lock(m_sleepMutex);
    }
    m_wake.notify_all();
    wait();
}

bool CSyncTimeMgr::IsSyncing() const
{
    return m_bRun && isRunning();
}

void CSyncTimeMgr::GetLastSuccessList(std::vector<std::string>& names) const
{
    QMutexLocker lock(&m_mutex);
    names = m_lastSuccess;
}

void CSyncTimeMgr::GetLastFailedList(std::vector<std::string>& names) const
{
    QMutexLocker lock(&m_mutex);
    names = m_lastFailed;
}

void CSyncTimeMgr::SetTimeSources(std::function<std::string()> timeOfDay, std::function<std::string()> syncTime,
                                  int cycleMilliseconds)
{
    m_timeOfDay = std::move(timeOfDay);
    m_syncTime = std::move(syncTime);
    m_iCycleMs = cycleMilliseconds;
}

bool CSyncTimeMgr::IsDue(int configured, int previous, int now)
{
    if (configured < 0 || now < 0)
    {
        return false;
    }
    if (previous < 0 || previous == now)
    {
        return previous < 0 && configured == now;
    }
    if (previous < now)
    {
        return configured > previous && configured <= now;
    }
    // A reading earlier than the one before is the turn of the day only when the clock went on, not back: a
    // workstation clock set back (the end of summer time, a correction) has not passed any second since.
    constexpr int kHalfDay = 12 * 3600;
    // Set back from 10800 to 7200 the difference is 3600, so nothing is due. From 86399 to 1 it is
    // 86398, a new day, and a configured 0 is due because it is at or before 1.
    if (previous - now < kHalfDay)
    {
        return false;
    }
    return configured > previous || configured <= now;
}

void CSyncTimeMgr::run()
{
    int previous = -1;
    while (m_bRun)
    {
        const int now = SecondsOf(m_timeOfDay());
        if (IsDue(SecondsOf(m_syncTime()), previous, now))
        {
            QMutexLocker lock(&m_mutex);
            OxelGUIToolkit::CUiSingleton<CDeviceManager>::Instance()->CheckAllTime(m_lastSuccess, m_lastFailed);
            emit SignalCheckTimeOver();
        }
        // An unreadable time is kept as -1 too, so the next cycle counts as a first one.
        previous = now;
        std::unique_lock<std::mutex> lock(m_sleepMutex);
        m_wake.wait_for(lock, std::chrono::milliseconds(m_iCycleMs), [this] { return !m_bRun; });
    }
}

void CSyncTimeMgr::OnCheckResult()
{
    std::vector<std::string> failed;
    GetLastFailedList(failed);
    QString text;
    for (const std::string& name : failed)
    {
        text += OxelGUIToolkit::ConvertToUnicode(name.c_str()) + " ";
    }
    if (!text.isEmpty())
    {
        text += " " + tr("device synchronization failed.");
        OxelGUIToolkit::CUiSingleton<Vistrel::CInformationMgr>::Instance()->ShowEventInformation(text);
    }
}
