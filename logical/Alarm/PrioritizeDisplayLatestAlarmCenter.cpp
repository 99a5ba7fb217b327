#include "logical/Alarm/PrioritizeDisplayLatestAlarmCenter.h"

#include <Tamber/MessageLoop.h>
#include <zux/MutexGuard.h>

#include <utility>

namespace tessel
{
CPrioritizeDisplayLatestAlarmCenter::CPrioritizeDisplayLatestAlarmCenter()
{
    ZUX_MutexCreate(&m_incomingMutex);
    ZUX_MutexCreate(&m_shownMutex);
}

CPrioritizeDisplayLatestAlarmCenter::~CPrioritizeDisplayLatestAlarmCenter()
{
    EndThread();
    // Tasks still waiting on the notify loop do nothing from now on.
    m_methodFactory.RevokeAll();
    ZUX_MutexDestroy(&m_shownMutex);
    ZUX_MutexDestroy(&m_incomingMutex);
}

void CPrioritizeDisplayLatestAlarmCenter::InitCenter()
{
    if (m_bInitialized)
    {
        return;
    }
    BeginThread(kCycleMs);
    m_bInitialized = true;
}

void CPrioritizeDisplayLatestAlarmCenter::UninitCenter()
{
    if (!m_bInitialized)
    {
        return;
    }
    EndThread();
    m_bInitialized = false;
}

void CPrioritizeDisplayLatestAlarmCenter::PushAlarm(std::uint32_t key)
{
    zux::CMutexGuard lock(&m_incomingMutex);
    m_lstIncoming.push_back(key);
    // Four keys are shown every five seconds: under a dozen alarms a second the waiting keys grew for as long as the
    // flood lasted, and the pop-up showed alarms ever further behind.
    if (m_lstIncoming.size() > kMaxWaiting)
    {
        m_lstIncoming.pop_front();
    }
}

void CPrioritizeDisplayLatestAlarmCenter::ClearAlarm()
{
    {
        zux::CMutexGuard lock(&m_incomingMutex);
        m_lstIncoming.clear();
    }
    zux::CMutexGuard lock(&m_shownMutex);
    m_lstShown.clear();
    m_lstShownTimes.clear();
}

void CPrioritizeDisplayLatestAlarmCenter::SetClock(Clock clock)
{
    m_clock = std::move(clock);
}

std::time_t CPrioritizeDisplayLatestAlarmCenter::Now() const
{
    return m_clock ? m_clock() : std::time(nullptr);
}

void CPrioritizeDisplayLatestAlarmCenter::Run()
{
    const std::time_t now = Now();
    std::size_t shown = 0;
    {
        zux::CMutexGuard lock(&m_shownMutex);
        auto key = m_lstShown.begin();
        auto time = m_lstShownTimes.begin();
        while (key != m_lstShown.end())
        {
            if (now - *time >= kShownSeconds)
            {
                key = m_lstShown.erase(key);
                time = m_lstShownTimes.erase(time);
            }
            else
            {
                ++key;
                ++time;
            }
        }
        shown = m_lstShown.size();
    }
    std::list<std::uint32_t> released;
    {
        zux::CMutexGuard lock(&m_incomingMutex);
        while (shown + released.size() < kMaxShown && !m_lstIncoming.empty())
        {
            released.push_back(m_lstIncoming.front());
            m_lstIncoming.pop_front();
        }
    }
    if (released.empty())
    {
        return;
    }
    Tamber::CMessageLoopForNotify* notify = Tamber::CSingleton<Tamber::CMessageLoopForNotify>::Instance();
    zux::CMutexGuard lock(&m_shownMutex);
    for (std::uint32_t key : released)
    {
        CPrioritizeDisplayLatestAlarmObserver::Param param;
        param.iKind = 0;
        param.uiKey = key;
        notify->PostTask(
            m_methodFactory.NewRunnableMethod(&CPrioritizeDisplayLatestAlarmCenter::NotifyObserversEIT, param));
        m_lstShown.push_back(key);
        m_lstShownTimes.push_back(now);
    }
}

void CPrioritizeDisplayLatestAlarmCenter::NotifyObserversEIT(const CPrioritizeDisplayLatestAlarmObserver::Param& param)
{
    NotifyObservers(&CPrioritizeDisplayLatestAlarmObserver::UpdateState, param);
}
} // namespace tessel
