#pragma once
// Drives the preview library's camera cycle of one play window: the library shows the cameras, this object
// steps it on a GUI-thread timer and pauses and resumes it.

#include <Pendra/BasePreview.h>

#include <QtCore/QObject>

#include <memory>
#include <vector>

class QTimer;

namespace Pendra
{
class CPreviewICamera;
class CPreviewStreamCycle;
} // namespace Pendra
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
    bool StartCycle();
    void StopCycle();
    void Clear();
    bool IsCycle() const;
    bool IsPauseCycle() const;
    bool PauseCycle(bool pause);

    void GetICameraQue(std::vector<tessel::ICamera*>& cameras) const;
    bool IsInICameraQue(tessel::ICamera* camera) const;
    bool InsertCamera(tessel::ICamera* camera, unsigned int position);
    void RemoveCamera(tessel::ICamera* camera);
    bool TemporaryPreview(tessel::ICamera* camera, void* window, Pendra::CBasePreview::StreamType type);
    void SetStreamTypes(const std::vector<Pendra::CBasePreview::StreamType>& types);

Q_SIGNALS:
    void SignalCycleTimerOut();

private Q_SLOTS:
    void OnTimerOut();

private:
    int IntervalMs() const;

    QTimer* m_pTimer = nullptr;
    std::unique_ptr<Pendra::CPreviewStreamCycle> m_pCycle;
    bool m_bPause = false;
};
} // namespace OxelPlayWindow
