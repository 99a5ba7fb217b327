#pragma once
// The recordings of one camera played in one play window. The playback library does the playing; this
// controller hands it the camera, the files and the window, calls its operations on the GUI thread and
// follows what it reports (on a library thread, carried to the GUI thread as a queued signal) by rewriting
// the playback menu's states through its value binder.

#include "playwindow/controller/Playback/AbstractPlaybackController.h"
#include "playwindow/controller/Playback/PlaybackAbility.h"
#include "playwindow/controller/Playback/PlaybackAbilityParam.h"
#include "playwindow/controller/Playback/PlaybackPermission.h"
#include "playwindow/controller/Playback/PlaybackRemoteEvent.h"
#include "playwindow/controller/Playback/PlaybackString.h"
#include <PluginAPI/Entity/CameraStruct.h>

#include <Medrion/MedrionDefine.h>
#include <OxelGUIToolkit/DataObjectMapper.h>
#include <Rekmo/PlaybackObserver.h>

#include <QtCore/QMap>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QVariant>
#include <QtCore/QVector>
#include <QtGui/QPolygon>

#include <ctime>
#include <deque>
#include <string>
#include <vector>

class QTimer;
class QWidget;

namespace Rekmo
{
class CPlaybackCamera;
class CPlaybackFile;
struct AdditionDataInfo;
} // namespace Rekmo
namespace tessel
{
class ICamera;
}

namespace OxelPlayWindow
{
class CAbstractCameraPlaybackDelegate;
class CPlaybackMenuManager;
class CPlaybackThermometricData;

// What GetLastPlaybackStatus saves and RevertPlayback restores.
struct PlaybackStatus
{
    bool bPlaying = false;
    bool bReverse = false;
    bool bPause = false;
    bool bFrame = false;
    bool bSynchronize = false;
    bool bClips = false;
    std::time_t tOSDTime = -1;
    int iPlaySpeed = 0;
    bool bOpenSound = false;
    unsigned short usVolume = 0;
    PlaybackAbilityParam stRecordAbility;
};

class CBaseCameraPlaybackController : public CAbstractPlaybackController,
                                      public Rekmo::CPlaybackObserver,
                                      public CPlaybackAbility,
                                      public CPlaybackPermission,
                                      public CPlaybackString,
                                      public OxelGUIToolkit::CDataObjectMapper
{
    Q_OBJECT

public:
    explicit CBaseCameraPlaybackController(QObject* parent);
    ~CBaseCameraPlaybackController() override;

    // -1 without a playback object.
    long GetPort() const override;
    void RegisterDrawFun(void (*drawFun)(int, void*, void*), void* user, unsigned int flags) override;
    bool SetDisplayRegion(float left, float top, float right, float bottom) override;
    virtual void SetCameraPlaybackDelegate(CAbstractCameraPlaybackDelegate* delegate);
    virtual void Clear();
    // On a library thread: only turns the notice into an event record and emits it.
    void UpdatePlaybackState(const Rekmo::CPlaybackObserver::Param& param) override;

    // ---- Parts and partners
    // Null once the delegate object is gone.
    CAbstractCameraPlaybackDelegate* GetCameraPlaybackDelegate() const;
    Rekmo::CPlaybackCamera* GetPlayback() const;
    void SetPlaybackWnd(QWidget* window);
    QWidget* GetPlaybackWnd() const;
    void SetPlaybackMenuManager(CPlaybackMenuManager* manager);
    CPlaybackMenuManager* GetLinkPlaybackMenuManager() const;
    // Also gives the menu's converted-playback form the device's own conversions.
    void SetRecordAbility(const PlaybackAbilityParam& ability);
    CPlaybackThermometricData* GetThermometricData() const;

    // ---- Camera and files
    bool SetPlaybackParams(const tessel::ICamera* camera, const std::vector<Rekmo::CPlaybackFile*>& files,
                           bool eventPlayback);
    void SetPlaybackCamera(tessel::ICamera* camera);
    const tessel::ICamera* GetICamera() const;
    tessel::CameraStruct GetCameraStruct() const;
    bool IsEventPlayback() const;

    // ---- Starting and seeking
    bool StartSequencePlayback(long time);
    // Every caller passes false for `converted`.
    bool StartReversePlayback(long time, bool converted);
    bool StartConvertPlayback(int resolution, int bitrate, int frameRate, long time);
    bool SetPlaybackTime(long time);
    bool SetPlaybackByFile(unsigned long index);
    void StopPlayback();

    // ---- Play control
    bool Pause(bool pause);
    bool Fast();
    bool Slow();
    bool SetSpeedTo(int speed);
    bool CanChangeSpeed() const;
    bool Frame();
    bool Normal();
    void Synchronize(bool on);
    bool IsSynchronize() const;

    // ---- Forwarded queries and requests (false, 0 or empty without a playback object)
    bool IsEnable() const;
    bool IsAbortToPlayback() const;
    bool IsPlayback() const;
    bool IsSequencePlayback() const;
    bool IsConvertPlaybacking() const;
    bool IsReversePlayback() const;
    bool IsPause() const;
    bool IsFrame() const;
    bool IsClips() const;
    bool IsOpenSound() const;
    unsigned short GetVolume() const;
    long GetOSDTime() const;
    int GetPlaybackSpeed() const;
    std::string GetLastSnapshotPath() const;
    bool GetPTZInfo(Medrion::PTZInfo& info) const;
    int GetStreamHandle() const;
    bool RefreshPlay();
    bool ClearAllBuffer();
    bool Rotate(int type);

    // ---- Snapshots, clips and sound
    bool Snapshot();
    bool CustomSnapshot();
    bool StartClips();
    void StopClips();
    bool OpenSound();
    void CloseSound();
    bool SetVolume(unsigned short volume);
    // The Sound action's enabled value (binder key 40).
    bool IsSoundEnable() const;

    // ---- Display
    bool GetPictureSize(unsigned int& width, unsigned int& height);
    bool StartDisplayOnAnotherWindow(unsigned int index, QWidget* widget);
    void StopAllDisplayOnAnotherWindow();
    void UpdatePictureSize();

    // ---- Smart (VCA) play control, forwarded without checks
    bool SetVCAPlayControlSpeed(int speed, int noTargetSpeed);
    bool SetVCAPlayControlMode(bool on);
    bool SetVCAPlayControl(const std::vector<Rekmo::CPlaybackFile*>& files);
    bool CancelVCAPlayControl();
    bool SetPlaySmartFileIndex(unsigned long index);

    // ---- Temperature display
    void SetEnableShowTherData(bool on);
    bool IsEnableUploadData() const;
    // On a library thread: hands the frame's data block to the temperature data object only.
    static void PlaybackRealTemperatureDataCallBack(long port, Rekmo::AdditionDataInfo* info, void* user);
    void GetVectorPolygon(QMap<int, QPolygon>& out) const;
    bool GetTemperatureData(Medrion::TemperatureData& data, int x, int y, float width, float height);

    // ---- Cloud service
    void SetQueltSession(const std::string& session);
    std::string GetQueltSession() const;
    void QueltPlayCallback(int kind, int module, int code);

    // ---- Status save and restore, stream key
    void GetLastPlaybackStatus(PlaybackStatus& status) const;
    // False also when the saved playback cannot be started again: nothing is left to restore onto it later.
    // A playback already running in the saved direction is not started again and takes the status at once.
    bool RevertPlayback(const PlaybackStatus& status);
    // True when the device rejects the stream key configured for the camera.
    bool GetCheckInfo(const tessel::ICamera* camera);

    // ---- Menu and tool bar
    void UpdateMappedValue(unsigned int key, const QVariant& value);
    void UpdataToolBar();
    // -1: from the camera's wide-angle playback parameters; otherwise expanded exactly when not 0.
    void SetKestrovaMenuState(int state);
    bool IsKestrovaExpand() const;

Q_SIGNALS:
    void SignalInitPlayState();
    void SignalReadyPlayState();
    void SignalPlaybackStarted();
    void SignalSwitchFile();
    void SignalPlaybackStopped();
    void SignalUpdateOSDTime(long time);
    void SignalSetPlayTime(long time);
    void SignalPlaySpeedChanged(int speed);
    void SignalSyncPause();
    void SignalCancelPause();
    void SignalRecordChanged(bool recording);
    void SignalPictureSizeChanged();
    void SignalPlayStateChanged();
    void SignalAboutToClear(unsigned int cameraId);
    void SignalKestrovaStateChanged(bool expanded);
    void SignalQueltPlayException(int module, int code);
    void SignalQueltStreamKeyInput();
    void SignalParamChanged();
    void SignalPlaybackEvent(const OxelPlayWindow::CPlaybackRemoteEvent& event);

public Q_SLOTS:
    void OnDrawDigitalZoom(const QVector<Medrion::Sharp>& shapes);
    void OnPlaybackEvent(const OxelPlayWindow::CPlaybackRemoteEvent& event);
    void OnTimerout();
    void OnRealRects(QMap<int, QPolygon> rects);

private:
    // ---- Menu state handlers, one per play state
    void UpdateInitState();
    void UpdateReadyPlayState();
    void UpdateAboutToStartPlay();
    void UpdateStartPlayState();
    void UpdateUnPauseState();
    void UpdateManualPauseState();
    void UpdateFrameState();
    void UpdateStopState();
    void UpdateAutoPauseState();
    void UpdateStartSyncState();
    void UpdateStopSyncState();
    void UpdatePlaySpeedState();
    void UpdateSwitchPlayState();

protected:
    // True while the current playback was started with the cloud session.
    bool IsQueltPlayback() const { return m_bQueltPlayback; }
    // Whether the current camera plays the auxiliary wide-angle view (decided at forward start).
    bool IsKestrovaPlayback() const { return m_bKestrovaPlayback; }

private:
    void ShowOperationError(const QString& text);
    void ShowPlaybackNotice(const QString& text);
    void ShowEventError(const CPlaybackRemoteEvent& event, const QString& text);
    void OnEncryptedStream(const CPlaybackRemoteEvent& event);
    void OnStopped(const CPlaybackRemoteEvent& event);
    void RunRestoreSteps(bool started);
    // The sound a turn to the other direction carries over to the new playback's start.
    struct SoundCarryOver
    {
        bool bApplies = false;
        bool bSoundOpen = false;
        unsigned short usVolume = 0;
    };
    void RunSoundCarryOver();
    // Read before the library starts the new stream, which starts silent; kept only once it has started.
    SoundCarryOver ReadSoundCarryOver(bool applies) const;
    void ShowDiskSpaceNotice();
    // The right, the space and the library's snapshot; the picture's path, or false.
    bool TakeSnapshot(QWidget* parent, std::string& path);
    void RemoveCallbacks();

    QPointer<CAbstractCameraPlaybackDelegate> m_pDelegate;
    Rekmo::CPlaybackCamera* m_pPlayback = nullptr;
    QPointer<QWidget> m_pPlaybackWnd;
    QPointer<CPlaybackMenuManager> m_pMenuManager;
    QMap<unsigned int, QPointer<QWidget>> m_mapDisplayWnd;
    const tessel::ICamera* m_pCamera = nullptr;
    tessel::CameraStruct m_stCamera;
    QTimer* m_pOSDTimer = nullptr;
    std::time_t m_tClipStartTime = 0;
    bool m_bSynchronize = false;
    bool m_bRestorePending = false;
    PlaybackStatus m_stRestoreStatus;
    bool m_bReady = false;
    SoundCarryOver m_stSoundCarryOver;
    bool m_bEventPlayback = false;
    bool m_bShowTherData = false;
    QMap<int, QPolygon> m_mapRuleOutlines;
    bool m_bKestrovaPlayback = false;
    bool m_bKestrovaExpand = false;
    std::string m_strQueltSession;
    bool m_bQueltPlayback = false;
    CPlaybackThermometricData* m_pThermometricData = nullptr;
    bool m_bDrawFunRegistered = false;
    // The pictures the operator's own snapshot calls took whose saved notice has not come yet: logged there,
    // so their notices are not logged again. A second snapshot may be taken before the first one's notice.
    std::deque<std::string> m_ownSnapshotPaths;
};
} // namespace OxelPlayWindow
