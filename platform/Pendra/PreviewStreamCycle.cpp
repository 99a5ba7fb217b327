#include <Pendra/PreviewICamera.h>
#include <Pendra/PreviewStreamCycle.h>
#include <Pendra/Private.h>

#include <Journal/Journal.h>

#include <algorithm>

namespace Pendra
{
CPreviewStreamCycle::CPreviewStreamCycle() = default;

CPreviewStreamCycle::~CPreviewStreamCycle()
{
    StopCycle();
}

bool CPreviewStreamCycle::SetParams(const std::vector<void*>& windows,
                                    const std::vector<CBasePreview::StreamType>& types,
                                    const std::vector<CPreviewICamera*>& previews,
                                    const std::vector<tessel::ICamera*>& cameras, unsigned int cycleSeconds)
{
    if (windows.empty() || windows.size() != previews.size() ||
        std::find(previews.begin(), previews.end(), nullptr) != previews.end())
    {
        return PendraPrivate::Fail(PendraSim::kErrorParameter);
    }
    StopCycle();
    m_windows = windows;
    m_types = types;
    m_previews = previews;
    m_queue = cameras;
    m_cycleSeconds = cycleSeconds;
    m_position = -1;
    return true;
}

void CPreviewStreamCycle::Clear()
{
    StopCycle();
    m_windows.clear();
    m_types.clear();
    m_previews.clear();
    m_queue.clear();
    m_position = -1;
}

void CPreviewStreamCycle::SetStreamTypes(const std::vector<CBasePreview::StreamType>& types)
{
    m_types = types;
    if (m_cycle)
    {
        for (std::size_t window = 0; window < m_previews.size(); ++window)
        {
            m_previews[window]->SetStreamType(TypeOf(window));
        }
    }
}

void CPreviewStreamCycle::SetCycleTime(unsigned int seconds)
{
    m_cycleSeconds = seconds;
}

unsigned int CPreviewStreamCycle::GetCycleTime() const
{
    return m_cycleSeconds;
}

void CPreviewStreamCycle::GetICameraQue(std::vector<tessel::ICamera*>& cameras) const
{
    cameras = m_queue;
}

bool CPreviewStreamCycle::IsInICameraQue(tessel::ICamera* camera) const
{
    return camera != nullptr && std::find(m_queue.begin(), m_queue.end(), camera) != m_queue.end();
}

bool CPreviewStreamCycle::IsCycle() const
{
    return m_cycle;
}

void CPreviewStreamCycle::InsertCamera(tessel::ICamera* camera, unsigned int position)
{
    const std::size_t at = std::min<std::size_t>(position, m_queue.size());
    m_queue.insert(m_queue.begin() + static_cast<long>(at), camera);
    if (m_position >= 0 && static_cast<std::size_t>(m_position) >= at)
    {
        ++m_position; // the camera shown stays the current one
    }
}

void CPreviewStreamCycle::RemoveCamera(tessel::ICamera* camera)
{
    for (std::size_t index = m_queue.size(); index-- > 0;)
    {
        if (m_queue[index] != camera)
        {
            continue;
        }
        m_queue.erase(m_queue.begin() + static_cast<long>(index));
        if (m_position >= 0 && static_cast<std::size_t>(m_position) >= index)
        {
            --m_position; // the next step goes on after the removed one
        }
    }
    for (CPreviewICamera* preview : m_previews)
    {
        if (preview->GetPreviewCamera() == camera)
        {
            preview->StopPreview();
            preview->SetParam(nullptr);
        }
    }
}

void CPreviewStreamCycle::TemporaryPreview(tessel::ICamera* camera, void* window, CBasePreview::StreamType type)
{
    const auto found = std::find(m_windows.begin(), m_windows.end(), window);
    if (camera == nullptr || found == m_windows.end())
    {
        return;
    }
    Show(static_cast<std::size_t>(found - m_windows.begin()), camera, window, type);
}

bool CPreviewStreamCycle::StartCycle()
{
    if (m_windows.empty() || std::all_of(m_queue.begin(), m_queue.end(), [](auto* c) { return c == nullptr; }))
    {
        return PendraPrivate::Fail(PendraSim::kErrorParameter);
    }
    Journal::Record("CPreviewStreamCycle::StartCycle", m_queue.size(), m_cycleSeconds);
    m_cycle = true;
    m_position = -1;
    return true;
}

bool CPreviewStreamCycle::StopCycle()
{
    if (!m_cycle)
    {
        return false;
    }
    Journal::Record("CPreviewStreamCycle::StopCycle");
    m_cycle = false;
    for (CPreviewICamera* preview : m_previews)
    {
        preview->StopPreview();
        preview->SetParam(nullptr);
    }
    return true;
}

bool CPreviewStreamCycle::PrevCycle()
{
    return Step(-1);
}

bool CPreviewStreamCycle::NextCycle()
{
    return Step(1);
}

bool CPreviewStreamCycle::Step(int direction)
{
    if (!m_cycle)
    {
        return false;
    }
    // The first window moves one camera forward, or back by as many cameras as there are windows; the
    // others show the cameras after it. Null cameras are skipped.
    long start = m_position;
    for (std::size_t moved = 0; moved < (direction > 0 ? 1 : m_windows.size()); ++moved)
    {
        start = NextIndex(start, direction);
    }
    if (start < 0)
    {
        return false;
    }
    m_position = start;
    long index = start;
    for (std::size_t window = 0; window < m_previews.size(); ++window)
    {
        tessel::ICamera* camera = index >= 0 ? m_queue[static_cast<std::size_t>(index)] : nullptr;
        Show(window, camera, m_windows[window], TypeOf(window));
        index = index >= 0 ? NextIndex(index, 1) : -1;
        if (index == start)
        {
            index = -1; // fewer cameras than windows
        }
    }
    return true;
}

long CPreviewStreamCycle::NextIndex(long from, int direction) const
{
    const long count = static_cast<long>(m_queue.size());
    if (from < 0 && direction < 0)
    {
        from = 0;
    }
    for (long step = 1; step <= count; ++step)
    {
        const long index = ((from + direction * step) % count + count) % count;
        if (m_queue[static_cast<std::size_t>(index)] != nullptr)
        {
            return index;
        }
    }
    return -1;
}

void CPreviewStreamCycle::Show(std::size_t window, tessel::ICamera* camera, void* handle, CBasePreview::StreamType type)
{
    CPreviewICamera* preview = m_previews[window];
    preview->StopPreview();
    preview->SetParam(camera);
    if (camera != nullptr)
    {
        // A camera that cannot stream leaves its window dark until the next step; its error is the device's.
        preview->StartPreview(handle, type);
    }
}

CBasePreview::StreamType CPreviewStreamCycle::TypeOf(std::size_t window) const
{
    if (m_types.empty())
    {
        return CBasePreview::STREAM_MAIN;
    }
    return m_types[std::min(window, m_types.size() - 1)];
}
} // namespace Pendra
