#pragma once
// The live video of one play window: one preview stream bound to a camera (or a group cycle over several),
// with the captures, records, sound, voice talk, zero-channel zoom and thermometry the window offers, and the
// window's live-view menu kept in step. The preview library reports on its own threads; the reports reach the
// GUI thread as queued signals, and everything else runs there.

#include <Pendra/BasePreview.h>
#include <Pendra/PreviewObserver.h>

#include "playwindow/controller/LiveView/LiveViewEvent.h"
#include <PluginAPI/System/ToolbarStruct.h>

#include <QtCore/QObject>
#include <QtCore/QVector>

#include <atomic>
#include <ctime>
#include <deque>
#include <mutex>
#include <string>
#include <vector>

class QWidget;
class CLiveManualThermometryData;
class CLiveViewControllerPlugin;
class CLiveViewMenuMgr;
class CThermometricData;
struct AdditionDataInfo;

namespace Medrion
{
struct Sharp;
struct TemperatureData;
} // namespace Medrion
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
class CPreviewCycleWrapper;
}

using OxelPlayWindow::CLiveViewEvent;
using tessel::ToolbarStruct;

class CLiveViewController : public QObject, public Pendra::CPreviewObserver
{
    Q_OBJECT

public:
    enum CycleState
    {
        CYCLE_STOP = 0,
        CYCLE_RUN = 1,
        CYCLE_PAUSE = 2,
    };
    Q_ENUM(CycleState)

    CLiveViewController(QWidget* playWindow, QWidget* displayWnd, CLiveViewMenuMgr* menuMgr,
                        CLiveViewControllerPlugin* plugin);
    ~CLiveViewController() override;
    // The owner's plug-in is about to go: no camera is resolved through it any more.
    void Uninit();

    // ---- Live view
    bool StartLiveView(unsigned int cameraId, Pendra::CBasePreview::StreamType streamType);
    // Stops the group cycle instead when one runs.
    void StopLiveView();
    void SetStreamType(Pendra::CBasePreview::StreamType streamType);
    std::string GetQueltSession() const;
    // True when the device rejects the camera's stored stream key.
    bool GetCheckInfo(tessel::ICamera* camera);
    ToolbarStruct GetToolbarConfig() const;
    // 1 on, 2 off, 0 when nothing is previewed.
    int TrackEnable();
    int GetTrackEnable();
    void FilterFunctionByChannelType(tessel::ICamera* camera);
    void SetLiveViewStartState(tessel::ICamera* camera);
    void SetLiveViewStopState(tessel::ICamera* camera);
    void SetReconnectSuccessState(tessel::ICamera* camera);
    void SetConnectFailedState(tessel::ICamera* camera, int errorModule, int errorCode);

    // ---- Display
    bool RegisterDrawFun(void (*function)(int, void*, void*), void* user);
    void SetDisplayRegion(float left, float top, float right, float bottom);
    bool SetChipFisheyeRegion(const QVector<Medrion::Sharp>& shapes);
    void RefreshPlay() const;
    void ClearAllBuffer();

    // ---- Captures and records
    bool Snapshot();
    bool LiveViewSnapshot(tessel::ICamera* camera);
    bool PrintSnapshot();
    bool EMailSnapshot();
    bool CustomSnapshot();
    bool StartManualRecord();
    void StopManualRecord();
    bool IsManualRecord() const;
    // 6 while a manual record runs, -1 otherwise.
    int GetRecordType() const;
    void SetRecordState();
    void SetRecordFinishFileState(const CLiveViewEvent& event);

    // ---- Group cycle
    bool StartCycle(const std::vector<unsigned int>& cameraIds, Pendra::CBasePreview::StreamType streamType,
                    int cycleSeconds);
    void StopCycle();
    // Pauses a running cycle or resumes a paused one.
    bool PauseCycle();
    // The first camera of the queue that has a group; null when none has.
    tessel::ICamera* GetCycleOneCamera();
    bool IsStreamInCycle(unsigned int cameraId) const;
    bool InsertStream(unsigned int cameraId, unsigned int position);
    bool TemporaryPreview(unsigned int cameraId, Pendra::CBasePreview::StreamType streamType);
    void RemoveStream(unsigned int cameraId);

    // ---- Sound and voice talk
    bool OpenSound();
    // True: the voice talk with the camera's device; false: the IP voice talk of the channel.
    bool VoiceTalkCtrl(bool deviceTalk);
    void SetVoiceChannel(unsigned int channel);
    bool IsVoiceTalk() const;

    // ---- Zero channel
    bool IsZeroChannelFullScreen();
    bool IsZeroChannelOneWindow();
    bool ZeroChannelZoom(float x, float y, bool zoom);

    // ---- Thermometry and fire points
    bool StartCallBack(CLiveManualThermometryData* data);
    bool StopCallBack(CLiveManualThermometryData* data);
    bool GetManualThermometryCapability();
    void GetLiveViewRealTemperatureCallBackData(CThermometricData* data);
    void CloseLiveViewRealTemperatureCallBack();
    // On the preview library's thread.
    static void LiveViewRealTemperatureDataCallBack(long port, AdditionDataInfo* info, void* user);
    bool GetTemperatureData(Medrion::TemperatureData& data, int width, int height, float x, float y);
    void SetFirePointInfo(int flags, bool on);

    // On the preview library's threads.
    void UpdatePreviewState(const Param& param) override;

signals:
    void SignalUpdateLiveViewState(const CLiveViewEvent& event);
    void SignalUpdateCycleState(CLiveViewController::CycleState state);
    void SignalUpdateVoiceTalkState(bool talking);
    void SignalRecordFinishFileState();
    void SignalCloseShow();
    void SignalCustomPlayWindowToolBarChanged(const ToolbarStruct& toolbar);

public slots:
    void OnUpdateLiveViewState(CLiveViewEvent event);
    void OnMenuShow();
    void OnDrawDigitalZoom(const QVector<Medrion::Sharp>& shapes);
    void OnRecordSpaceNotEnough();
    void OnUpdateVoiceTalkState(unsigned int cameraId, bool talking);
    void OnUpdateIPVoiceTalkState(unsigned int cameraId, bool talking);

private:
    tessel::ICamera* PreviewedCamera() const;
    void StopTalksOn(tessel::ICamera* camera);
    // Both kinds of cycle log are written for the first grouped camera, when there is one.
    void WriteCycleLog(tessel::ICamera* groupCamera, int logType);
    // Stops and clears the running cycle; the stop log names the group of the camera given.
    void EndCycle(tessel::ICamera* groupCamera);
    bool CheckRight(int right, tessel::ICamera* camera, int way = 1);
    // Right 3, free space and the library's snapshot, each failure told to the operator; the picture's path.
    bool TakeSnapshot(tessel::ICamera* camera, QString& path);
    void RenameFinishedRecord(tessel::ICamera* camera, const std::string& recordPath);

    QWidget* m_pPlayWindow;
    QWidget* m_pDisplayWnd;
    void* m_hDisplay;

public:
    // The play window reads these directly.
    Pendra::CPreviewICamera* m_pPreview = nullptr;
    OxelPlayWindow::CPreviewCycleWrapper* m_pCycle = nullptr;
    std::atomic<bool> m_bConnectFailed{false};

private:
    CLiveViewMenuMgr* m_pMenuMgr;
    CLiveViewControllerPlugin* m_pPlugin;
    std::time_t m_tRecordStart;
    bool m_bKestrova = false;

    // The failure flag as each passed-on state 6 found it, oldest first: the GUI thread takes one per state 6.
    std::mutex m_reconnectMutex;
    std::deque<bool> m_reconnectFailures;
};
