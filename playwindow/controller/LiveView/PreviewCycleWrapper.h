#pragma once
// Drives the preview library's camera cycle of one play window: the library shows the cameras, this object
// steps it on a GUI-thread timer, pauses and resumes it, and gives a camera reached by hand a full cycle time.

#include <Pendra/BasePreview.h>
#include <Pendra/PreviewStreamCycle.h>

#include <QtCore/QObject>

#include <vector>

class QTimer;

namespace Pendra
{
class CPreviewICamera;
}
namespace tessel
{
class ICamera;
}

namespace OxelPlayWindow
{
class CPreviewCycleWrapper : public QObject
{
    Q_OBJECT

public:
    CPreviewCycleWrapper();
    ~CPreviewCycleWrapper() override;

    bool SetParams(const std::vector<void*>& windows, const std::vector<Pendra::CBasePreview::StreamType>& types,
                   const std::vector<Pendra::CPreviewICamera*>& previews, const std::vector<tessel::ICamera*>& cameras,
                   unsigned int cycleSeconds);
    void Clear();
    void SetStreamTypes(const std::vector<Pendra::CBasePreview::StreamType>& types);
    // A running timer keeps its interval until it is next started.
    void SetCycleTime(unsigned int seconds);
    unsigned int GetCycleTime() const;
    void GetICameraQue(std::vector<tessel::ICamera*>& cameras) const;
    bool IsInICameraQue(tessel::ICamera* camera) const;
    bool IsCycle() const;
    void InsertCamera(tessel::ICamera* camera, unsigned int position);
    void RemoveCamera(tessel::ICamera* camera);
    void TemporaryPreview(tessel::ICamera* camera, void* window, Pendra::CBasePreview::StreamType type);

    // Shows the first camera at once.
    bool StartCycle();
    void StopCycle();
    // False without a running cycle; the current camera stays on while paused.
    bool PauseCycle(bool pause);
    bool IsPauseCycle() const;
    // Manual steps: unless paused, the next automatic step comes a full cycle time later.
    bool PrevCycle();
    bool NextCycle();

Q_SIGNALS:
    // One automatic step has happened.
    void SignalCycleTimerOut();

private Q_SLOTS:
    void OnTimer();

private:
    void StartTimer();
    bool ManualStep(bool bStepped);

    QTimer* m_pTimer = nullptr;
    Pendra::CPreviewStreamCycle m_cycle;
    bool m_bPause = false;
};
} // namespace OxelPlayWindow
