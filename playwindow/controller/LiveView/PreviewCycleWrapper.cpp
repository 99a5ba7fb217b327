/*
 * Steps a preview library camera cycle from a repeating timer owned by this object. The queue, the
 * parameters and the displayed camera belong to m_cycle, and most calls only forward to it; the
 * timer and the pause flag are kept here. StartCycle arms the timer and shows the first camera,
 * after which OnTimer makes each automatic step. Manual steps go through ManualStep, which
 * restarts the interval unless the cycle is paused.
 */
#include "playwindow/controller/LiveView/PreviewCycleWrapper.h"

#include <QtCore/QTimer>

#include <limits>

namespace OxelPlayWindow
{
CPreviewCycleWrapper::CPreviewCycleWrapper() : m_pTimer(new QTimer(this))
{
    connect(m_pTimer, &QTimer::timeout, this, &CPreviewCycleWrapper::OnTimer);
}

CPreviewCycleWrapper::~CPreviewCycleWrapper()
{
    // m_cycle is destroyed before the QObject base deletes the child timer, so the timer is
    // stopped while both still exist.
    m_pTimer->stop();
}

bool CPreviewCycleWrapper::SetParams(const std::vector<void*>& windows,
                                     const std::vector<Pendra::CBasePreview::StreamType>& types,
                                     const std::vector<Pendra::CPreviewICamera*>& previews,
                                     const std::vector<tessel::ICamera*>& cameras, unsigned int cycleSeconds)
{
    return m_cycle.SetParams(windows, types, previews, cameras, cycleSeconds);
}

void CPreviewCycleWrapper::Clear()
{
    m_cycle.Clear();
}

void CPreviewCycleWrapper::SetStreamTypes(const std::vector<Pendra::CBasePreview::StreamType>& types)
{
    m_cycle.SetStreamTypes(types);
}

void CPreviewCycleWrapper::SetCycleTime(unsigned int seconds)
{
    m_cycle.SetCycleTime(seconds);
}

unsigned int CPreviewCycleWrapper::GetCycleTime() const
{
    return m_cycle.GetCycleTime();
}

void CPreviewCycleWrapper::GetICameraQue(std::vector<tessel::ICamera*>& cameras) const
{
    m_cycle.GetICameraQue(cameras);
}

bool CPreviewCycleWrapper::IsInICameraQue(tessel::ICamera* camera) const
{
    return m_cycle.IsInICameraQue(camera);
}

bool CPreviewCycleWrapper::IsCycle() const
{
    return m_cycle.IsCycle();
}

void CPreviewCycleWrapper::InsertCamera(tessel::ICamera* camera, unsigned int position)
{
    m_cycle.InsertCamera(camera, position);
}

void CPreviewCycleWrapper::RemoveCamera(tessel::ICamera* camera)
{
    m_cycle.RemoveCamera(camera);
}

void CPreviewCycleWrapper::TemporaryPreview(tessel::ICamera* camera, void* window,
                                            Pendra::CBasePreview::StreamType type)
{
    m_cycle.TemporaryPreview(camera, window, type);
}

void CPreviewCycleWrapper::StartTimer()
{
    // A zero cycle time would switch the previews on every pass of the event loop: no automatic steps then.
    if (m_cycle.GetCycleTime() == 0)
    {
        // Also ends a timer that was running from an earlier, non-zero cycle time.
        m_pTimer->stop();
        return;
    }
    // A cycle time beyond what a timer holds waits as long as a timer can.
    const unsigned long long ms = static_cast<unsigned long long>(m_cycle.GetCycleTime()) * 1000ULL;
    // The product is formed in 64 bits because 32 bits would wrap: 4294968 s would become 704 ms.
    // The limit of 2147483647 ms is reached just after 2147483 s, about 24.8 days.
    const auto limit = static_cast<unsigned long long>(std::numeric_limits<int>::max());
    m_pTimer->start(static_cast<int>(ms > limit ? limit : ms));
}

bool CPreviewCycleWrapper::StartCycle()
{
    // With a zero cycle time the library's StartCycle is not even called, so a refused start
    // leaves the timer and the pause flag as they were.
    if (m_cycle.GetCycleTime() == 0 || !m_cycle.StartCycle())
    {
        return false;
    }
    StartTimer();
    m_bPause = false;
    m_cycle.NextCycle();
    return true;
}

void CPreviewCycleWrapper::StopCycle()
{
    m_cycle.StopCycle();
    m_pTimer->stop();
}

bool CPreviewCycleWrapper::PauseCycle(bool pause)
{
    if (!m_cycle.IsCycle())
    {
        return false;
    }
    // Repeating the current state is a success without effect; restarting the timer on a second
    // resume would postpone the next step.
    if (m_bPause == pause)
    {
        return true;
    }
    m_bPause = pause;
    if (pause)
    {
        m_pTimer->stop();
    }
    else
    {
        StartTimer();
    }
    return true;
}

bool CPreviewCycleWrapper::IsPauseCycle() const
{
    return m_bPause;
}

// Passes the library's answer through; a step that failed leaves the running interval alone.
bool CPreviewCycleWrapper::ManualStep(bool bStepped)
{
    // The camera reached by hand is shown for a whole cycle time.
    if (bStepped && !m_bPause)
    {
        StartTimer();
    }
    return bStepped;
}

bool CPreviewCycleWrapper::PrevCycle()
{
    return ManualStep(m_cycle.PrevCycle());
}

bool CPreviewCycleWrapper::NextCycle()
{
    return ManualStep(m_cycle.NextCycle());
}

void CPreviewCycleWrapper::OnTimer()
{
    // The repeating timer needs no restart here, unlike after a manual step.
    m_cycle.NextCycle();
    emit SignalCycleTimerOut();
}
} // namespace OxelPlayWindow
