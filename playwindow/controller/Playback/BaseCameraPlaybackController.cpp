/*
 * Runs one camera's playback around a library playback object it owns. Library notifications enter
 * at UpdatePlaybackState, become a signal and are handled in OnPlaybackEvent, which updates menu
 * state, signals, logs and error notices before passing the event to the delegate. Saved states
 * come back in two stages: RevertPlayback stores the status and requests a start, and the start
 * notification then runs the remaining steps through RunRestoreSteps. m_bRestorePending links the
 * two stages. The timer handler separately publishes the picture time and watches the disk while a
 * clip is recorded.
 */
#include "playwindow/controller/Playback/BaseCameraPlaybackController.h"

#include "playwindow/controller/Playback/CameraPlaybackDelegate.h"
#include "playwindow/controller/Playback/PlaybackAbilityManager.h"
#include "playwindow/controller/Playback/PlaybackThermometricData.h"
#include "playwindow/ui/PlaybackMenuManager.h"

#include <PluginAPI/Local/OperationLogStruct.h>
#include <PluginAPI/Plugin/ICamera.h>

#include <Cravel/CheckInfoCfg.h>
#include <Cravel/ConfigCapXML.h>
#include <DaxoSDK/DaxoSDK.h>
#include <OxelGUIToolkit/GUIToolkit.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <Rekmo/PlaybackCamera.h>
#include <Rekmo/Rekmo.h>
#include <Tamber/GuidUtil.h>
#include <Tamber/Log.h>
#include <Vistrel/InformationMgr.h>
#include <Vistrel/PublicClientController.h>
#include <Vistrel/SystemStatusMonitor.h>
#include <zux/zux.h>

#include <QtCore/QDateTime>
#include <QtCore/QMetaType>
#include <QtCore/QTimer>
#include <QtWidgets/QWidget>

#include <algorithm>

namespace OxelPlayWindow
{
namespace
{
constexpr const char* kLogCategory = "Playback";
constexpr int kCloudChannelType = 4;
constexpr unsigned int kStreamKeyRejected = 1111;
constexpr std::size_t kCheckTokenLength = 32;
constexpr unsigned int kRestorePauseDelayMs = 200;

// Null when no facade exists; the users here then skip the log or show an empty error text.
CPublicClientController* Facade()
{
    return OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current();
}

Vistrel::CInformationMgr* Information()
{
    return OxelGUIToolkit::CUiSingleton<Vistrel::CInformationMgr>::Instance();
}

QString NameOf(const tessel::CameraStruct& camera)
{
    return OxelGUIToolkit::ConvertToUnicode(camera.strCameraName.c_str());
}
} // namespace

CBaseCameraPlaybackController::CBaseCameraPlaybackController(QObject* parent)
    : CAbstractPlaybackController(parent), m_pPlayback(new Rekmo::CPlaybackCamera()), m_pOSDTimer(new QTimer(this)),
      m_tClipStartTime(std::time(nullptr))
{
    SetCameraPlaybackDelegate(new CCameraPlaybackDelegate(this));
    m_pPlayback->RegisterObserver(this);
    CPlaybackRemoteEvent::RegisterMetaType();
    // Connected to itself so that notifications raised on another thread are queued and handled on
    // the controller's thread.
    connect(this, &CBaseCameraPlaybackController::SignalPlaybackEvent, this,
            &CBaseCameraPlaybackController::OnPlaybackEvent);
    connect(m_pOSDTimer, &QTimer::timeout, this, &CBaseCameraPlaybackController::OnTimerout);
    // The outline map can only cross threads in a queued signal once its type is registered.
    qRegisterMetaType<QMap<int, QPolygon>>("QMap<int, QPolygon>");
    m_pThermometricData = new CPlaybackThermometricData();
    connect(m_pThermometricData, &CPlaybackThermometricData::SignalRealPlaybackRect, this,
            &CBaseCameraPlaybackController::OnRealRects);
    for (const unsigned int key : {19U, 25U, 30U})
    {
        AddMapping(key, "enabled", nullptr);
        SetMappedValue(key, false);
    }
}

// The order matters: playback is cleared, callbacks and observer are detached, the ability manager
// forgets the pointer, and only then is the playback object deleted.
CBaseCameraPlaybackController::~CBaseCameraPlaybackController()
{
    Clear();
    if (m_pPlayback != nullptr)
    {
        // No library call may reach a function whose user is about to go.
        RemoveCallbacks();
        m_pPlayback->SyncUnregisterObserver(this);
        CPlaybackAbilityManager::Instance()->RemReversePlayback(m_pPlayback);
        delete m_pPlayback;
        m_pPlayback = nullptr;
    }
    // Deleted after the playback object, whose temperature callback has been removed by then.
    delete m_pThermometricData;
    m_pThermometricData = nullptr;
}

// Needs a playback object. The draw function is withdrawn only if one was installed, the
// temperature function in each case.
void CBaseCameraPlaybackController::RemoveCallbacks()
{
    if (m_bDrawFunRegistered)
    {
        m_pPlayback->RegisterDrawFun(nullptr, nullptr, 0);
        m_bDrawFunRegistered = false;
    }
    m_pPlayback->ReisterPlaybackThermometricDataFun(m_pPlayback->GetPort(), nullptr, nullptr);
}

// Does nothing but copy the notification into an event; state is changed in OnPlaybackEvent.
void CBaseCameraPlaybackController::UpdatePlaybackState(const Rekmo::CPlaybackObserver::Param& param)
{
    Q_EMIT SignalPlaybackEvent(CPlaybackRemoteEvent(param));
}

void CBaseCameraPlaybackController::SetCameraPlaybackDelegate(CAbstractCameraPlaybackDelegate* delegate)
{
    // Only the pointer changes: a delegate replaced here is not deleted.
    m_pDelegate = delegate;
}

CAbstractCameraPlaybackDelegate* CBaseCameraPlaybackController::GetCameraPlaybackDelegate() const
{
    return m_pDelegate.data();
}

Rekmo::CPlaybackCamera* CBaseCameraPlaybackController::GetPlayback() const
{
    return m_pPlayback;
}

void CBaseCameraPlaybackController::SetPlaybackWnd(QWidget* window)
{
    if (m_pPlaybackWnd == window)
    {
        return;
    }
    m_pPlaybackWnd = window;
}

QWidget* CBaseCameraPlaybackController::GetPlaybackWnd() const
{
    return m_pPlaybackWnd.data();
}

CPlaybackMenuManager* CBaseCameraPlaybackController::GetLinkPlaybackMenuManager() const
{
    return m_pMenuManager.data();
}

void CBaseCameraPlaybackController::SetRecordAbility(const PlaybackAbilityParam& ability)
{
    // The base stores the ability first; the menu, if linked, then gets the same value.
    CPlaybackAbility::SetRecordAbility(ability);
    if (m_pMenuManager != nullptr)
    {
        m_pMenuManager->SetConvertPlaybackAbility(ability);
    }
}

CPlaybackThermometricData* CBaseCameraPlaybackController::GetThermometricData() const
{
    return m_pThermometricData;
}

const tessel::ICamera* CBaseCameraPlaybackController::GetICamera() const
{
    return m_pCamera;
}

tessel::CameraStruct CBaseCameraPlaybackController::GetCameraStruct() const
{
    return m_stCamera;
}

bool CBaseCameraPlaybackController::IsEventPlayback() const
{
    return m_bEventPlayback;
}

bool CBaseCameraPlaybackController::IsSynchronize() const
{
    return m_bSynchronize;
}

bool CBaseCameraPlaybackController::IsKestrovaExpand() const
{
    return m_bKestrovaExpand;
}

bool CBaseCameraPlaybackController::IsEnableUploadData() const
{
    return m_bShowTherData;
}

void CBaseCameraPlaybackController::SetQueltSession(const std::string& session)
{
    m_strQueltSession = session;
}

std::string CBaseCameraPlaybackController::GetQueltSession() const
{
    return m_strQueltSession;
}

void CBaseCameraPlaybackController::UpdatePictureSize()
{
    Q_EMIT SignalPictureSizeChanged();
}

// ---- Notifications

void CBaseCameraPlaybackController::OnPlaybackEvent(const CPlaybackRemoteEvent& event)
{
    CPlaybackAbilityManager* reverseRegister = CPlaybackAbilityManager::Instance();
    CPublicClientController* facade = Facade();
    switch (event.GetObservableState())
    {
    case CPlaybackRemoteEvent::PLAYBACK_ABOUT_TO_START:
        UpdateAboutToStartPlay();
        // A forward start also removes the playback, since the same object may have been entered
        // by an earlier reverse start.
        if (event.IsReversePlay())
        {
            reverseRegister->AddReversePlayback(m_pPlayback);
        }
        else
        {
            reverseRegister->RemReversePlayback(m_pPlayback);
        }
        // Logged before the start is known to succeed. A failure goes through OnStopped, which
        // writes the stop record, so the two still pair up.
        if (facade != nullptr)
        {
            facade->WritePlaybackLog(tessel::OperationLogStruct::START_PLAYBACK, m_stCamera);
        }
        break;
    case CPlaybackRemoteEvent::PLAYBACK_STARTED:
        UpdateStartPlayState();
        Q_EMIT SignalPlaybackStarted();
        Q_EMIT SignalPlayStateChanged();
        // A pending restore brings its own sound state, so the sound carried over from a change of
        // direction is used only without one.
        if (m_bRestorePending)
        {
            RunRestoreSteps(true);
        }
        else
        {
            RunSoundCarryOver();
        }
        break;
    case CPlaybackRemoteEvent::PLAYBACK_ABOUT_TO_START_AGAIN:
        // A repeated start prepares the state again but writes no second log record.
        UpdateAboutToStartPlay();
        break;
    case CPlaybackRemoteEvent::PLAYBACK_NEXT_FILE:
        UpdateStartPlayState();
        Q_EMIT SignalSwitchFile();
        // A restore may also be completed by a file change. Normal() first leaves any single-frame
        // state, so that the saved states are applied to ordinary playback.
        if (m_bRestorePending)
        {
            Normal();
            RunRestoreSteps(false);
        }
        else
        {
            RunSoundCarryOver();
        }
        break;
    case CPlaybackRemoteEvent::PLAYBACK_FAILED:
        // The error is shown first; after that a failure is treated like any other end of
        // playback.
        ShowEventError(event, tr("Playback failed!"));
        OnStopped(event);
        break;
    case CPlaybackRemoteEvent::PLAYBACK_STOPPED:
    case CPlaybackRemoteEvent::PLAYBACK_COMPLETE:
        OnStopped(event);
        break;
    case CPlaybackRemoteEvent::PLAYBACK_PAUSED:
        UpdateManualPauseState();
        Q_EMIT SignalPlayStateChanged();
        break;
    case CPlaybackRemoteEvent::PLAYBACK_AUTO_PAUSED:
        UpdateAutoPauseState();
        // Only a synchronized controller announces the automatic pause to the others through
        // SignalSyncPause.
        if (m_bSynchronize)
        {
            Q_EMIT SignalSyncPause();
        }
        Q_EMIT SignalPlayStateChanged();
        break;
    case CPlaybackRemoteEvent::PLAYBACK_PAUSE_ENDED:
        UpdateStartPlayState();
        Q_EMIT SignalCancelPause();
        Q_EMIT SignalPlayStateChanged();
        break;
    case CPlaybackRemoteEvent::PLAYBACK_SPEED_CHANGED:
        Q_EMIT SignalPlaySpeedChanged(m_pPlayback != nullptr ? m_pPlayback->GetPlaybackSpeed() : 0);
        UpdatePlaySpeedState();
        break;
    case CPlaybackRemoteEvent::PLAYBACK_FRAME:
        UpdateFrameState();
        Q_EMIT SignalPlayStateChanged();
        break;
    case CPlaybackRemoteEvent::PLAYBACK_NORMAL:
        UpdateStartPlayState();
        Q_EMIT SignalPlayStateChanged();
        break;
    case CPlaybackRemoteEvent::PLAYBACK_CLIP_STARTED:
        if (m_pMenuManager != nullptr)
        {
            m_pMenuManager->SetRecordState(true);
        }
        Q_EMIT SignalRecordChanged(true);
        // Remembered for the log record written when the clip is saved.
        m_tClipStartTime = std::time(nullptr);
        break;
    case CPlaybackRemoteEvent::PLAYBACK_CLIP_STOPPED:
        if (m_pMenuManager != nullptr)
        {
            m_pMenuManager->SetRecordState(false);
        }
        Q_EMIT SignalRecordChanged(false);
        break;
    case CPlaybackRemoteEvent::PLAYBACK_CLIP_SAVED:
    {
        const QString video = OxelGUIToolkit::ConvertToUnicode(event.GetVideoFilePath().c_str());
        const QString picture = OxelGUIToolkit::ConvertToUnicode(event.GetPictureFilePath().c_str());
        Information()->ShowInformationAtScreenRightBottom(video, OxelGUIToolkit::GetParentWindow(this), true, false,
                                                          false);
        if (facade != nullptr)
        {
            // The camera is taken from the event, not from m_stCamera. One saved file yields two
            // records, the start with the remembered time and the stop with the present time.
            const tessel::CameraStruct camera = event.GetCameraStruct();
            facade->WriteVideoLog(tessel::OperationLogStruct::START_PLAYBACK_CLIP, m_tClipStartTime, camera, video,
                                  picture, event.GetVideoFileBeginTime(), event.GetVideoFileEndTime());
            facade->WriteVideoLog(tessel::OperationLogStruct::STOP_PLAYBACK_CLIP, std::time(nullptr), camera, video,
                                  picture, event.GetVideoFileBeginTime(), event.GetVideoFileEndTime());
        }
        // The next file's start is counted from here if no new start notice comes. Started at
        // 10:00 and saved at 10:05 and 10:08, a clip is logged as 10:00 to 10:05 and 10:05 to
        // 10:08.
        m_tClipStartTime = std::time(nullptr);
        break;
    }
    case CPlaybackRemoteEvent::PLAYBACK_CLIP_FAILED:
    case CPlaybackRemoteEvent::PLAYBACK_CLIP_WRITE_FAILED:
        ShowEventError(event, tr("Clipping failed."));
        break;
    case CPlaybackRemoteEvent::PLAYBACK_SOUND_OPENED:
    case CPlaybackRemoteEvent::PLAYBACK_SOUND_CLOSED:
        if (m_pMenuManager != nullptr)
        {
            // Both notices share this branch; the comparison turns the state into the on or off
            // value.
            m_pMenuManager->SetSoundState(event.GetObservableState() == CPlaybackRemoteEvent::PLAYBACK_SOUND_OPENED);
        }
        break;
    case CPlaybackRemoteEvent::PLAYBACK_PICTURE_SIZE_CHANGED:
        Q_EMIT SignalPictureSizeChanged();
        break;
    case CPlaybackRemoteEvent::PLAYBACK_SNAPSHOT_SAVED:
    {
        // For a snapshot the video path field holds the picture's path. A path listed in
        // m_ownSnapshotPaths is not logged here, and its entry is used up, so a later snapshot
        // under the same path is logged.
        const auto own = std::find(m_ownSnapshotPaths.begin(), m_ownSnapshotPaths.end(), event.GetVideoFilePath());
        if (own != m_ownSnapshotPaths.end())
        {
            m_ownSnapshotPaths.erase(own);
        }
        else if (facade != nullptr)
        {
            facade->WriteSnapshotLog(tessel::OperationLogStruct::PLAYBACK_SNAPSHOT, m_stCamera,
                                     OxelGUIToolkit::ConvertToUnicode(event.GetVideoFilePath().c_str()));
        }
        break;
    }
    case CPlaybackRemoteEvent::PLAYBACK_ENCRYPTED:
        OnEncryptedStream(event);
        break;
    case CPlaybackRemoteEvent::PLAYBACK_TEMPERATURE_OFF:
    case CPlaybackRemoteEvent::PLAYBACK_TEMPERATURE_ON:
        if (m_pMenuManager != nullptr)
        {
            m_pMenuManager->SetTemperatureState(event.GetObservableState() ==
                                                CPlaybackRemoteEvent::PLAYBACK_TEMPERATURE_ON);
        }
        break;
    case CPlaybackRemoteEvent::PLAYBACK_STREAM_KEY_WANTED:
        Q_EMIT SignalQueltStreamKeyInput();
        break;
    default:
        break;
    }
    // Reached for every state, including those the switch ignores, and after the controller's own
    // state is up to date.
    if (m_pDelegate != nullptr)
    {
        m_pDelegate->UpdatePlaybackEvent(event);
    }
}

void CBaseCameraPlaybackController::OnStopped(const CPlaybackRemoteEvent& event)
{
    // The direction comes from the event, as the playback object may no longer report it once
    // stopped.
    if (event.IsReversePlay())
    {
        CPlaybackAbilityManager::Instance()->RemReversePlayback(m_pPlayback);
    }
    // The state is updated before the signals so that slots already find the playback stopped.
    UpdateStopState();
    Q_EMIT SignalPlaybackStopped();
    Q_EMIT SignalPlayStateChanged();
    if (CPublicClientController* facade = Facade())
    {
        facade->WritePlaybackLog(tessel::OperationLogStruct::STOP_PLAYBACK, m_stCamera);
    }
}

// Without a facade the notice still appears, with an empty error text beside the camera name and
// the given text.
void CBaseCameraPlaybackController::ShowEventError(const CPlaybackRemoteEvent& event, const QString& text)
{
    const CPublicClientController* facade = Facade();
    const QString error =
        facade != nullptr ? facade->GetErrorInfoByCode(event.GetErrorModule(), event.GetErrorCode()) : QString();
    Information()->ShowLastErrorInfo(error, NameOf(event.GetCameraStruct()), text,
                                     OxelGUIToolkit::GetParentWindow(this));
}

void CBaseCameraPlaybackController::ShowPlaybackNotice(const QString& text)
{
    Information()->ShowInformationAtScreenRightBottom(text, OxelGUIToolkit::GetParentWindow(this), false, false, false);
}

// Distinguishes a missing key from a wrong one. Without a key the user is told to supply it, by a
// route that depends on the channel type; with a key, a notice appears only if the device rejects
// it.
void CBaseCameraPlaybackController::OnEncryptedStream(const CPlaybackRemoteEvent& event)
{
    const tessel::CameraStruct camera = event.GetCameraStruct();
    if (camera.strStreamKey.empty())
    {
        if (camera.iChannelType == kCloudChannelType)
        {
            ShowPlaybackNotice(NameOf(camera) + QStringLiteral(" ") +
                               tr("The video is encrypted. Input the stream key to view the video."));
            Q_EMIT SignalQueltPlayException(19, 104);
        }
        else
        {
            ShowPlaybackNotice(NameOf(camera) + QStringLiteral(" ") +
                               tr(" stream is encrypted.  Please go to the Modify Camera interface to set the "
                                  "Encryption Key and restart playback."));
        }
        return;
    }
    // Asks the device about the key of m_pCamera, not the event's copy. If the check cannot be
    // made, no notice is shown.
    if (m_pCamera != nullptr && GetCheckInfo(m_pCamera))
    {
        ShowPlaybackNotice(OxelGUIToolkit::ConvertToUnicode(m_pCamera->GetCameraName().c_str()) + QStringLiteral(" ") +
                           tr("Invalid encryption key. Go to camera interface to modify encryption key and restart "
                              "playback."));
    }
}

// Applies the saved status on top of a running playback. `started` tells a fresh start, which
// needs a wait before pausing, from a playback already delivering pictures.
void CBaseCameraPlaybackController::RunRestoreSteps(bool started)
{
    // A copy, so that a step which leads to a new stored status cannot alter the steps still to
    // come.
    const PlaybackStatus status = m_stRestoreStatus;
    // Speed comes before pause and frame because it is set only while playback runs freely; after
    // Pause(true) this condition would fail.
    if (status.iPlaySpeed != 0 && m_pPlayback != nullptr && m_pPlayback->IsPlaybacking() && !m_pPlayback->IsPause() &&
        !m_pPlayback->IsFrame())
    {
        m_pPlayback->SetSpeedTo(status.iPlaySpeed);
    }
    if (status.bPause)
    {
        if (started)
        {
            // The library takes a pause only once its first pictures are decoded.
            ZUX_Sleep(kRestorePauseDelayMs);
        }
        Pause(true);
    }
    if (status.bFrame)
    {
        Frame();
    }
    // Only the flag and its display are restored here, and only if synchronization is not already
    // on.
    if (status.bSynchronize && !m_bSynchronize)
    {
        m_bSynchronize = true;
        UpdateStartSyncState();
        Q_EMIT SignalPlayStateChanged();
    }
    if (status.bClips)
    {
        StartClips();
    }
    if (status.bOpenSound)
    {
        OpenSound();
        // The volume follows the opening of the sound, so that it applies to the sound just
        // opened.
        SetVolume(status.usVolume);
    }
    // Cleared last: left set, it would impose the same status on the next start or file.
    m_bRestorePending = false;
}

void CBaseCameraPlaybackController::RunSoundCarryOver()
{
    if (m_stSoundCarryOver.bApplies && m_stSoundCarryOver.bSoundOpen)
    {
        // Once, for the start of the new direction: a later file must not reopen a sound closed since.
        m_stSoundCarryOver.bApplies = false;
        OpenSound();
        SetVolume(m_stSoundCarryOver.usVolume);
    }
}

// With `applies` false the playback object is not touched and the result is silent with volume 0;
// with true it must exist.
CBaseCameraPlaybackController::SoundCarryOver CBaseCameraPlaybackController::ReadSoundCarryOver(bool applies) const
{
    SoundCarryOver carryOver;
    carryOver.bApplies = applies;
    carryOver.bSoundOpen = applies && m_pPlayback->IsOpenSound();
    carryOver.usVolume = applies ? m_pPlayback->GetVolume() : 0;
    return carryOver;
}

// ---- OSD ticker

void CBaseCameraPlaybackController::OnTimerout()
{
    // Checked on each tick while a clip is recorded. When space runs out the clip is stopped and
    // this tick publishes no time; without a monitor the recording goes on.
    if (m_pPlayback != nullptr && m_pPlayback->IsClips())
    {
        const CSystemStatusMonitor* monitor = OxelGUIToolkit::CObjectSingleton<CSystemStatusMonitor>::Current();
        if (monitor != nullptr && !monitor->IsRecordSapceEnough())
        {
            ShowDiskSpaceNotice();
            m_pPlayback->StopClips();
            return;
        }
    }
    const long time = m_pPlayback != nullptr ? m_pPlayback->GetOSDTime() : 0;
    // -1 means that there is no picture time yet. m_bReady stays set, so the first valid time
    // still reaches SignalSetPlayTime.
    if (time == -1)
    {
        return;
    }
    TLOG_DEBUG(
        kLogCategory, "%s",
        QDateTime::fromSecsSinceEpoch(time).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")).toUtf8().constData());
    // SignalSetPlayTime goes out once each time m_bReady has been set; SignalUpdateOSDTime follows
    // on every tick with a time.
    if (m_bReady)
    {
        Q_EMIT SignalSetPlayTime(time);
        m_bReady = false;
    }
    Q_EMIT SignalUpdateOSDTime(time);
}

void CBaseCameraPlaybackController::ShowDiskSpaceNotice()
{
    Information()->ShowInfoAtRightBottomANDAddEvent(GetDiskEnough(), OxelGUIToolkit::GetParentWindow(this));
}

// ---- Status save and restore

void CBaseCameraPlaybackController::GetLastPlaybackStatus(PlaybackStatus& status) const
{
    // Without a playback object the caller's status stays as it was passed in.
    if (m_pPlayback == nullptr)
    {
        return;
    }
    status.bPlaying = m_pPlayback->IsPlaybacking();
    status.bSynchronize = m_bSynchronize;
    // When nothing plays, the fields below keep the caller's values. Synchronization and record
    // ability are saved regardless, because RevertPlayback uses them for a stopped playback too.
    if (status.bPlaying)
    {
        status.bReverse = m_pPlayback->IsReversePlaybacking();
        status.bPause = m_pPlayback->IsPause();
        status.bFrame = m_pPlayback->IsFrame();
        status.bClips = m_pPlayback->IsClips();
        status.iPlaySpeed = m_pPlayback->GetSpeed();
        status.tOSDTime = m_pPlayback->GetOSDTime();
        status.bOpenSound = m_pPlayback->IsOpenSound();
        status.usVolume = m_pPlayback->GetVolume();
    }
    status.stRecordAbility = GetRecordAbility();
}

bool CBaseCameraPlaybackController::RevertPlayback(const PlaybackStatus& status)
{
    // These checks come before any change, so a refusal here leaves playback and the stored status
    // untouched.
    if (m_pPlayback == nullptr || !m_pPlayback->IsEnable() ||
        !CheckPlayback(m_stCamera, OxelGUIToolkit::GetParentWindow(this), true))
    {
        return false;
    }
    m_stRestoreStatus = status;
    if (status.bPlaying)
    {
        // A clip under way is closed before the restart; if the saved status includes clipping,
        // RunRestoreSteps begins a new one.
        if (m_pPlayback->IsClips())
        {
            m_pPlayback->StopClips();
        }
        // Set before the start is requested, because the handler of the start notification decides
        // by this flag whether to restore.
        m_bRestorePending = true;
        const long time = static_cast<long>(status.tOSDTime);
        const bool started = status.bReverse ? StartReversePlayback(time, false) : StartSequencePlayback(time);
        // If the start was refused but IsAbortToPlayback answers true, a start notification is
        // still expected, so the restore stays pending and the code goes on to set the time.
        if (!started && !m_pPlayback->IsAbortToPlayback())
        {
            // No start will be reported: a restore left pending would pause, clip or speed up the operator's
            // next playback instead. One already running in the saved direction takes the status now.
            const bool runsAsSaved =
                m_pPlayback->IsPlaybacking() && m_pPlayback->IsReversePlaybacking() == status.bReverse;
            // Saved as reverse but running forward, for example, the playback cannot take the
            // status: the restore is dropped and only the record ability is applied.
            if (!runsAsSaved)
            {
                m_bRestorePending = false;
                m_stRestoreStatus = PlaybackStatus();
                SetRecordAbility(status.stRecordAbility);
                return false;
            }
            SetPlaybackTime(time);
            // First as a new start leaves it: playing on at normal speed, then the saved states on top.
            if (m_pPlayback->IsFrame())
            {
                Normal();
            }
            if (m_pPlayback->IsPause())
            {
                Pause(false);
            }
            // RunRestoreSteps skips a saved speed of 0, so a speed left over is reset here: saved
            // 0 and running at 2 gives 0, while a saved 2 is left to that method.
            if (status.iPlaySpeed == 0 && m_pPlayback->GetSpeed() != 0)
            {
                SetSpeedTo(0);
            }
            // No wait is needed before a pause, since this playback was already running. The call
            // also clears the pending flag.
            RunRestoreSteps(false);
            SetRecordAbility(status.stRecordAbility);
            return true;
        }
        SetPlaybackTime(time);
    }
    else if (m_pPlayback->IsPlaybacking() || m_pPlayback->IsAbortToPlayback())
    {
        // The saved status was stopped, so a playback that runs or is about to start is ended.
        m_pPlayback->StopPlayback(false, 0, 0);
        UpdateStopState();
        Q_EMIT SignalPlayStateChanged();
    }
    else if (status.bSynchronize)
    {
        // Nothing runs and nothing is started; only the displayed state is refreshed for a
        // synchronized status.
        UpdateStopState();
    }
    SetRecordAbility(status.stRecordAbility);
    return true;
}

// ---- Stream key check

bool CBaseCameraPlaybackController::GetCheckInfo(const tessel::ICamera* camera)
{
    // True means that the device rejected the stream key. A null camera, a device without this
    // check or a failed request all answer false, so the caller reports a wrong key only on clear
    // evidence.
    if (camera == nullptr)
    {
        return false;
    }
    const int userID = camera->GetUserID();
    Cravel::NetworkCap network{std::string()};
    unsigned int status = 0;
    // The capability is queried first, and the key check is sent only to a device that announces
    // it.
    if (!Cravel::ConfigCapXML::GetCheckInfoCfg(network, status, userID) || !network.bCheckInfo)
    {
        return false;
    }
    // Neither the key nor its digest is ever logged.
    const std::string token = Tamber::GuidUtil::CreateGuid().substr(0, kCheckTokenLength);
    std::string digest;
    // The digest covers a fresh token followed by the key. Token and digest are what the request
    // carries, so the key itself is not put into it.
    if (!Rekmo::SHAEncrypt(digest, token + camera->GetStreamKey(), 1))
    {
        return false;
    }
    Cravel::CheckInfoCfg check{std::string()};
    check.strToken = token;
    check.strDigest = digest;
    Cravel::ResponseStatus response{std::string()};
    const bool accepted = Cravel::ConfigCapXML::SetCheckInfoCfg(check, response, status, userID);
    // A refusal alone is not enough: a request that failed for another reason leaves a different
    // error code and gives false. The code is read before any further library call can replace it.
    return !accepted && DAXO_GetLastError() == kStreamKeyRejected;
}
} // namespace OxelPlayWindow
