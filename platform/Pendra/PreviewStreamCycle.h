#pragma once
// Shows the cameras of a queue one after another in the cycle's windows; stepped by its owner.

#include <Pendra/BasePreview.h>

#include <vector>

namespace tessel
{
class ICamera;
}

namespace Pendra
{
class CPreviewICamera;

class CPreviewStreamCycle
{
public:
    CPreviewStreamCycle();
    ~CPreviewStreamCycle();
    CPreviewStreamCycle(const CPreviewStreamCycle&) = delete;
    CPreviewStreamCycle& operator=(const CPreviewStreamCycle&) = delete;

    // One preview per window; null cameras stay in the queue and are skipped when stepping.
    bool SetParams(const std::vector<void*>& windows, const std::vector<CBasePreview::StreamType>& types,
                   const std::vector<CPreviewICamera*>& previews, const std::vector<tessel::ICamera*>& cameras,
                   unsigned int cycleSeconds);
    void Clear();
    void SetStreamTypes(const std::vector<CBasePreview::StreamType>& types);
    void SetCycleTime(unsigned int seconds);
    unsigned int GetCycleTime() const;
    void GetICameraQue(std::vector<tessel::ICamera*>& cameras) const;
    bool IsInICameraQue(tessel::ICamera* camera) const;
    bool IsCycle() const;
    void InsertCamera(tessel::ICamera* camera, unsigned int position);
    void RemoveCamera(tessel::ICamera* camera);
    void TemporaryPreview(tessel::ICamera* camera, void* window, CBasePreview::StreamType type);

    // False without windows or without a camera in the queue.
    bool StartCycle();
    // Stops the previews of the cycle; false when no cycle ran.
    bool StopCycle();
    bool PrevCycle();
    bool NextCycle();

private:
    bool Step(int direction);
    // The next queue index after `from` holding a camera, or -1.
    long NextIndex(long from, int direction) const;
    void Show(std::size_t window, tessel::ICamera* camera, void* handle, CBasePreview::StreamType type);
    CBasePreview::StreamType TypeOf(std::size_t window) const;

    std::vector<void*> m_windows;
    std::vector<CBasePreview::StreamType> m_types;
    std::vector<CPreviewICamera*> m_previews;
    std::vector<tessel::ICamera*> m_queue;
    unsigned int m_cycleSeconds = 0;
    bool m_cycle = false;
    long m_position = -1; // queue index shown in the first window
};
} // namespace Pendra
