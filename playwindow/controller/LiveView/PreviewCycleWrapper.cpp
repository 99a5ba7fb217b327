#include "playwindow/controller/LiveView/PreviewCycleWrapper.h"

#include <Pendra/PreviewStreamCycle.h>

#include <QtCore/QTimer>

#include <limits>

namespace OxelPlayWindow
{
CPreviewCycleWrapper::CPreviewCycleWrapper()
    : m_pTimer(new QTimer(this)), m_pCycle(std::make_unique<Pendra::CPreviewStreamCycle>())
{
    connect(m_pTimer, &QTimer::timeout, this, &CPreviewCycleWrapper::OnTimerOut);
}

CPreviewCycleWrapper::~CPreviewCycleWrapper()
{
    m_pTimer->stop();
}

bool CPreviewCycleWrapper::SetParams(const std::vector<void*>& windows,
                                     const std::vector<Pendra::CBasePreview::StreamType>& types,
                                     const std::vector<Pendra::CPreviewICamera*>& previews,
                                     const std::vector<tessel::ICamera*>& cameras, unsigned int cycleSeconds)
{
    return m_pCycle->SetParams(windows, types, previews, cameras, cycleSeconds);
}

int CPreviewCycleWrapper::IntervalMs() const
{
    const unsigned long long ms = static_cast<unsigned long long>(m_pCycle->GetCycleTime()) * 1000ULL;
    return ms > static_cast<unsigned long long>(std::numeric_limits<int>::max()) ? std::numeric_limits<int>::max()
                                                                                 : static_cast<int>(ms);
}

bool CPreviewCycleWrapper::StartCycle()
{
    if (!m_pCycle->StartCycle())
    {
        return false;
    }
    m_pTimer->start(IntervalMs());
    m_bPause = false;
    m_pCycle->NextCycle();
    return true;
}

void CPreviewCycleWrapper::StopCycle()
{
    m_pCycle->StopCycle();
    m_pTimer->stop();
}

void CPreviewCycleWrapper::Clear()
{
    m_pCycle->Clear();
}

bool CPreviewCycleWrapper::IsCycle() const
{
    return m_pCycle->IsCycle();
}

bool CPreviewCycleWrapper::IsPauseCycle() const
{
    return m_bPause;
}

bool CPreviewCycleWrapper::PauseCycle(bool pause)
{
    if (!m_pCycle->IsCycle())
    {
        return false;
    }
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
        m_pTimer->start(IntervalMs());
    }
    return true;
}

void CPreviewCycleWrapper::OnTimerOut()
{
    m_pCycle->NextCycle();
    emit SignalCycleTimerOut();
}

void CPreviewCycleWrapper::GetICameraQue(std::vector<tessel::ICamera*>& cameras) const
{
    m_pCycle->GetICameraQue(cameras);
}

bool CPreviewCycleWrapper::IsInICameraQue(tessel::ICamera* camera) const
{
    return m_pCycle->IsInICameraQue(camera);
}

bool CPreviewCycleWrapper::InsertCamera(tessel::ICamera* camera, unsigned int position)
{
    if (camera == nullptr)
    {
        return false;
    }
    m_pCycle->InsertCamera(camera, position);
    return m_pCycle->IsInICameraQue(camera);
}

void CPreviewCycleWrapper::RemoveCamera(tessel::ICamera* camera)
{
    m_pCycle->RemoveCamera(camera);
}

bool CPreviewCycleWrapper::TemporaryPreview(tessel::ICamera* camera, void* window,
                                            Pendra::CBasePreview::StreamType type)
{
    if (camera == nullptr)
    {
        return false;
    }
    m_pCycle->TemporaryPreview(camera, window, type);
    return true;
}

void CPreviewCycleWrapper::SetStreamTypes(const std::vector<Pendra::CBasePreview::StreamType>& types)
{
    m_pCycle->SetStreamTypes(types);
}
} // namespace OxelPlayWindow
