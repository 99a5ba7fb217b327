// The camera playback controller's operations: camera and files, starts and seeks, play control, snapshots,
// clips, sound, display, smart play, temperature display and the cloud hooks.

#include "playwindow/controller/Playback/BaseCameraPlaybackController.h"

#include "playwindow/controller/Playback/PlaybackAbilityManager.h"
#include "playwindow/controller/Playback/PlaybackThermometricData.h"
#include "playwindow/ui/CustomCaptureDialog.h"
#include "playwindow/ui/PlaybackMenuManager.h"

#include <PluginAPI/Local/OperationLogStruct.h>
#include <PluginAPI/Plugin/ICamera.h>

#include <OxelGUIToolkit/GUIToolkit.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/RegExpValidator.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <Rekmo/AdditionDataInfo.h>
#include <Rekmo/PlaybackCamera.h>
#include <Tamber/Log.h>
#include <Vistrel/InformationMgr.h>
#include <Vistrel/PublicClientController.h>
#include <Vistrel/SystemStatusMonitor.h>

#include <QtWidgets/QWidget>

#include <cstdint>

namespace OxelPlayWindow
{
namespace
{
constexpr const char* kLogCategory = "Playback";
constexpr int kKestrovaDeviceType = 47;
constexpr int kCloudDeviceCategory = 100;
constexpr int kSnapshotNameValidator = 64;
constexpr unsigned long kTemperatureFrameLength = 8540;
constexpr unsigned int kSequencePlayEnabledKey = 3;
constexpr unsigned int kSoundEnabledKey = 40;
constexpr std::size_t kMaxAwaitedSnapshots = 32;

CPublicClientController* Facade()
{
    return OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current();
}

Vistrel::CInformationMgr* Information()
{
    return OxelGUIToolkit::CUiSingleton<Vistrel::CInformationMgr>::Instance();
}

// 1, 2 and 3 become 0, 1 and 2; everything else is upright (-1).
int RotationOf(int rotateType)
{
    return rotateType >= 1 && rotateType <= 3 ? rotateType - 1 : -1;
}

Rekmo::KestrovaPlayBackParam ToLibrary(const tessel::IAbstractChannel::KestrovaPlayBackStruct& param)
{
    Rekmo::KestrovaPlayBackParam converted;
    converted.iExpanded = param.iExpanded;
    converted.iDisplayMode = param.iDisplayMode;
    converted.iCorrectMode = param.iCorrectMode;
    return converted;
}
} // namespace

void CBaseCameraPlaybackController::ShowOperationError(const QString& text)
{
    const CPublicClientController* facade = Facade();
    Information()->ShowLastErrorInfo(facade != nullptr ? facade->GetErrorInfo() : QString(),
                                     OxelGUIToolkit::ConvertToUnicode(m_stCamera.strCameraName.c_str()), text,
                                     OxelGUIToolkit::GetParentWindow(this));
}

// ---- Camera and files

bool CBaseCameraPlaybackController::SetPlaybackParams(const tessel::ICamera* camera,
                                                      const std::vector<Rekmo::CPlaybackFile*>& files,
                                                      bool eventPlayback)
{
    if (m_pPlaybackWnd == nullptr || camera == nullptr || m_pPlayback == nullptr)
    {
        return false;
    }
    m_bEventPlayback = eventPlayback;
    UpdateInitState();
    const tessel::CameraStruct record = camera->ToStruct();
    const auto window = static_cast<std::uintptr_t>(m_pPlaybackWnd->winId());
    if (!m_pPlayback->SetParams(window, camera, files))
    {
        m_stCamera = tessel::CameraStruct();
        m_pCamera = nullptr;
        const CPublicClientController* facade = Facade();
        Information()->ShowLastErrorInfo(facade != nullptr ? facade->GetErrorInfo() : QString(), QString(), QString(),
                                         OxelGUIToolkit::GetParentWindow(this));
        Q_EMIT SignalParamChanged();
        return false;
    }
    m_stCamera = record;
    m_pCamera = camera;
    Q_EMIT SignalParamChanged();
    UpdateReadyPlayState();
    Q_EMIT SignalParamChanged();
    return true;
}

void CBaseCameraPlaybackController::SetPlaybackCamera(tessel::ICamera* camera)
{
    if (m_pPlayback != nullptr)
    {
        m_pPlayback->SetPlaybackCamera(camera);
    }
}

void CBaseCameraPlaybackController::Clear()
{
    StopPlayback();
    Q_EMIT SignalAboutToClear(m_stCamera.uiCameraID);
    if (m_pPlayback != nullptr)
    {
        m_pPlayback->DisableParams();
    }
    m_stCamera = tessel::CameraStruct();
    m_pCamera = nullptr;
    UpdateInitState();
    ClearCameraAbility();
    Q_EMIT SignalParamChanged();
    m_bReady = false;
}

// ---- Starting and seeking

bool CBaseCameraPlaybackController::StartSequencePlayback(long time)
{
    if (m_pPlayback == nullptr || m_pCamera == nullptr || !GetMappedValue(kSequencePlayEnabledKey).toBool() ||
        !CheckPlayback(m_stCamera, OxelGUIToolkit::GetParentWindow(this), true))
    {
        return false;
    }
    if (m_pPlayback->IsAbortToPlayback() ||
        (m_pPlayback->IsSequencePlaybacking() && !m_pPlayback->IsConvertPlaybacking()))
    {
        return false;
    }
    const SoundCarryOver carryOver = ReadSoundCarryOver(m_pPlayback->IsReversePlaybacking());

    Rekmo::PlaybackParam request;
    request.lStartTime = time;
    request.bSynchronized = m_bSynchronize;
    request.bConverted = false;
    request.iRotation = RotationOf(static_cast<int>(m_pCamera->GetRotateType()));
    request.bKestrovaPlayback = m_pCamera->GetDeviceType() == kKestrovaDeviceType ||
                                CPlaybackAbilityManager::Instance()->iSSupportKestrovaPlayback(m_stCamera);
    request.stKestrovaParam = ToLibrary(m_pCamera->GetKestrovaPlayBackParam());
    m_bKestrovaPlayback = request.bKestrovaPlayback;
    SetKestrovaMenuState(-1);

    if (static_cast<int>(m_pCamera->GetDeviceCategoty()) == kCloudDeviceCategory)
    {
        m_bQueltPlayback = true;
        m_pPlayback->SetQueltSession(m_strQueltSession);
    }
    else
    {
        m_bQueltPlayback = false;
    }
    const bool started = m_pPlayback->StartSequencePlayback(request);
    if (started)
    {
        // A refused start leaves the running playback as it was, with nothing to carry over to a later start.
        m_stSoundCarryOver = carryOver;
        UpdateStartPlayState();
        Q_EMIT SignalPlayStateChanged();
    }
    else
    {
        ShowOperationError(tr("Playback failed!"));
    }
    return started;
}

bool CBaseCameraPlaybackController::StartReversePlayback(long time, bool converted)
{
    if (m_pPlayback == nullptr || m_pCamera == nullptr ||
        !CheckPlayback(m_stCamera, OxelGUIToolkit::GetParentWindow(this), true))
    {
        return false;
    }
    if (m_pPlayback->IsAbortToPlayback() || m_pPlayback->IsReversePlaybacking())
    {
        return false;
    }
    CPlaybackAbilityManager* reverseRegister = CPlaybackAbilityManager::Instance();
    if (reverseRegister->IsMaxReversePlayback())
    {
        ShowPlaybackNotice(tr("No more reverse play allowed."));
        return false;
    }
    const SoundCarryOver carryOver = ReadSoundCarryOver(m_pPlayback->IsSequencePlaybacking());

    Rekmo::PlaybackParam request;
    request.lStartTime = time;
    request.bSynchronized = false;
    request.bConverted = converted;
    request.iRotation = RotationOf(static_cast<int>(m_pCamera->GetRotateType()));
    request.bKestrovaPlayback = false;
    const bool started = m_pPlayback->StartReversePlayback(request);
    if (started)
    {
        m_stSoundCarryOver = carryOver;
        UpdateStartPlayState();
        reverseRegister->AddReversePlayback(m_pPlayback);
        Q_EMIT SignalPlayStateChanged();
    }
    else
    {
        ShowOperationError(tr("Playback failed!"));
    }
    return started;
}

bool CBaseCameraPlaybackController::StartConvertPlayback(int resolution, int bitrate, int frameRate, long time)
{
    if (!CheckPlayback(m_stCamera, OxelGUIToolkit::GetParentWindow(this), true) || m_pPlayback == nullptr ||
        m_pCamera == nullptr)
    {
        return false;
    }
    Rekmo::PlaybackParam request;
    request.lStartTime = time;
    request.bSynchronized = m_bSynchronize;
    request.bConverted = true;
    request.iResolution = resolution;
    request.iBitRate = bitrate;
    request.iFrameRate = frameRate;
    request.iRotation = -1;
    request.bKestrovaPlayback = false;
    const bool started = m_pPlayback->StartSequencePlayback(request);
    if (started)
    {
        UpdateStartPlayState();
        Q_EMIT SignalPlayStateChanged();
    }
    else
    {
        ShowOperationError(tr("Playback failed!"));
    }
    return started;
}

bool CBaseCameraPlaybackController::SetPlaybackTime(long time)
{
    if (time == -1 || m_pPlayback == nullptr || !m_pPlayback->IsEnable() ||
        !CheckPlayback(m_stCamera, OxelGUIToolkit::GetParentWindow(this), true) || m_pPlayback->IsAbortToPlayback())
    {
        return false;
    }
    if (!m_pPlayback->SetPlaybackTime(time, false, false))
    {
        ShowOperationError(tr("Playback failed!"));
        return false;
    }
    Q_EMIT SignalPlayStateChanged();
    return true;
}

bool CBaseCameraPlaybackController::SetPlaybackByFile(unsigned long index)
{
    if (!CheckPlayback(m_stCamera, OxelGUIToolkit::GetParentWindow(this), true) || m_pPlayback == nullptr ||
        m_pPlayback->IsAbortToPlayback())
    {
        return false;
    }
    if (!m_pPlayback->SetPlaybackByFile(index, false))
    {
        ShowOperationError(tr("Playback failed!"));
        return false;
    }
    Q_EMIT SignalPlayStateChanged();
    return true;
}

void CBaseCameraPlaybackController::StopPlayback()
{
    m_bRestorePending = false;
    m_stRestoreStatus = PlaybackStatus();
    if (m_pPlayback == nullptr || (!m_pPlayback->IsPlaybacking() && !m_pPlayback->IsAbortToPlayback()))
    {
        return;
    }
    if (m_pPlayback->IsReversePlaybacking())
    {
        CPlaybackAbilityManager::Instance()->RemReversePlayback(m_pPlayback);
    }
    m_pPlayback->StopPlayback(false, 0, 0);
    UpdateStopState();
    Q_EMIT SignalPlayStateChanged();
    SetEnableShowTherData(false);
    if (m_pThermometricData != nullptr)
    {
        m_pThermometricData->StopCallBack();
    }
}

// ---- Play control

bool CBaseCameraPlaybackController::Pause(bool pause)
{
    if (m_pPlayback == nullptr)
    {
        return false;
    }
    if (!m_pPlayback->IsPlaybacking() || m_pPlayback->IsFrame())
    {
        TLOG_WARN(kLogCategory, "CBaseCameraPlaybackController::Pause");
        return false;
    }
    if (!m_pPlayback->Pause(pause))
    {
        ShowOperationError(tr("Playback failed!"));
        return false;
    }
    if (pause)
    {
        UpdateManualPauseState();
    }
    else
    {
        UpdateStartPlayState();
    }
    Q_EMIT SignalPlayStateChanged();
    return true;
}

bool CBaseCameraPlaybackController::CanChangeSpeed() const
{
    return m_pPlayback != nullptr && m_pPlayback->IsPlaybacking() && !m_pPlayback->IsPause() && !m_pPlayback->IsFrame();
}

bool CBaseCameraPlaybackController::Fast()
{
    if (!CanChangeSpeed())
    {
        return false;
    }
    if (!m_pPlayback->Fast())
    {
        ShowOperationError(tr("Playback failed!"));
        return false;
    }
    Q_EMIT SignalPlayStateChanged();
    return true;
}

bool CBaseCameraPlaybackController::Slow()
{
    if (!CanChangeSpeed())
    {
        return false;
    }
    if (!m_pPlayback->Slow())
    {
        ShowOperationError(tr("Playback failed!"));
        return false;
    }
    Q_EMIT SignalPlayStateChanged();
    return true;
}

bool CBaseCameraPlaybackController::SetSpeedTo(int speed)
{
    return CanChangeSpeed() && m_pPlayback->SetSpeedTo(speed);
}

bool CBaseCameraPlaybackController::Frame()
{
    if (m_pPlayback == nullptr || !m_pPlayback->IsPlaybacking() || m_pPlayback->IsPause())
    {
        return false;
    }
    if (!m_pPlayback->Frame())
    {
        ShowOperationError(tr("Playback failed!"));
        return false;
    }
    UpdateFrameState();
    Q_EMIT SignalPlayStateChanged();
    return true;
}

bool CBaseCameraPlaybackController::Normal()
{
    if (m_pPlayback == nullptr || !m_pPlayback->IsPlaybacking())
    {
        return false;
    }
    if (!m_pPlayback->Normal())
    {
        ShowOperationError(tr("Playback failed!"));
        return false;
    }
    UpdateStartPlayState();
    Q_EMIT SignalPlayStateChanged();
    return true;
}

void CBaseCameraPlaybackController::Synchronize(bool on)
{
    if (m_bSynchronize == on)
    {
        return;
    }
    m_bSynchronize = on;
    if (on)
    {
        UpdateStartSyncState();
    }
    else
    {
        UpdateStopSyncState();
    }
    Q_EMIT SignalPlayStateChanged();
}

// ---- Forwarded queries and requests

long CBaseCameraPlaybackController::GetPort() const
{
    return m_pPlayback != nullptr ? m_pPlayback->GetPort() : -1;
}

bool CBaseCameraPlaybackController::IsEnable() const
{
    return m_pPlayback != nullptr && m_pPlayback->IsEnable();
}

bool CBaseCameraPlaybackController::IsAbortToPlayback() const
{
    return m_pPlayback != nullptr && m_pPlayback->IsAbortToPlayback();
}

bool CBaseCameraPlaybackController::IsPlayback() const
{
    return m_pPlayback != nullptr && m_pPlayback->IsPlaybacking();
}

bool CBaseCameraPlaybackController::IsSequencePlayback() const
{
    return m_pPlayback != nullptr && m_pPlayback->IsSequencePlaybacking();
}

bool CBaseCameraPlaybackController::IsConvertPlaybacking() const
{
    return m_pPlayback != nullptr && m_pPlayback->IsConvertPlaybacking();
}

bool CBaseCameraPlaybackController::IsReversePlayback() const
{
    return m_pPlayback != nullptr && m_pPlayback->IsReversePlaybacking();
}

bool CBaseCameraPlaybackController::IsPause() const
{
    return m_pPlayback != nullptr && m_pPlayback->IsPause();
}

bool CBaseCameraPlaybackController::IsFrame() const
{
    return m_pPlayback != nullptr && m_pPlayback->IsFrame();
}

bool CBaseCameraPlaybackController::IsClips() const
{
    return m_pPlayback != nullptr && m_pPlayback->IsClips();
}

bool CBaseCameraPlaybackController::IsOpenSound() const
{
    return m_pPlayback != nullptr && m_pPlayback->IsOpenSound();
}

unsigned short CBaseCameraPlaybackController::GetVolume() const
{
    return m_pPlayback != nullptr ? m_pPlayback->GetVolume() : 0;
}

long CBaseCameraPlaybackController::GetOSDTime() const
{
    return m_pPlayback != nullptr ? m_pPlayback->GetOSDTime() : 0;
}

int CBaseCameraPlaybackController::GetPlaybackSpeed() const
{
    return m_pPlayback != nullptr ? m_pPlayback->GetSpeed() : 0;
}

std::string CBaseCameraPlaybackController::GetLastSnapshotPath() const
{
    return m_pPlayback != nullptr ? m_pPlayback->GetLastSnapshotPath() : std::string();
}

bool CBaseCameraPlaybackController::GetPTZInfo(Medrion::PTZInfo& info) const
{
    return m_pPlayback != nullptr && m_pPlayback->GetPTZInfo(info);
}

int CBaseCameraPlaybackController::GetStreamHandle() const
{
    return m_pPlayback != nullptr ? m_pPlayback->GetStreamHandle() : 0;
}

bool CBaseCameraPlaybackController::RefreshPlay()
{
    return m_pPlayback != nullptr && m_pPlayback->RefreshPlay();
}

bool CBaseCameraPlaybackController::ClearAllBuffer()
{
    return m_pPlayback != nullptr && m_pPlayback->ClearAllBuffer();
}

bool CBaseCameraPlaybackController::Rotate(int type)
{
    return m_pPlayback != nullptr && m_pPlayback->Rotate(type);
}

// ---- Snapshots, clips and sound

bool CBaseCameraPlaybackController::TakeSnapshot(QWidget* parent, std::string& path)
{
    if (!CheckSnapshot(m_stCamera, parent, true))
    {
        return false;
    }
    const CSystemStatusMonitor* monitor = OxelGUIToolkit::CObjectSingleton<CSystemStatusMonitor>::Current();
    if (monitor != nullptr && !monitor->IsSnapshotSpaceEnough())
    {
        ShowDiskSpaceNotice();
        return false;
    }
    if (m_pPlayback == nullptr || !m_pPlayback->IsPlaybacking())
    {
        return false;
    }
    if (!m_pPlayback->Snapshot())
    {
        ShowOperationError(tr("Snapshot failed!"));
        return false;
    }
    path = m_pPlayback->GetLastSnapshotPath();
    // A notice the library never sends must not keep its path for ever.
    if (m_ownSnapshotPaths.size() >= kMaxAwaitedSnapshots)
    {
        m_ownSnapshotPaths.pop_front();
    }
    m_ownSnapshotPaths.push_back(path);
    return true;
}

bool CBaseCameraPlaybackController::Snapshot()
{
    QWidget* parent = OxelGUIToolkit::GetParentWindow(this);
    std::string taken;
    if (!TakeSnapshot(parent, taken))
    {
        return false;
    }
    const QString path = OxelGUIToolkit::ConvertToUnicode(taken.c_str());
    Information()->ShowSnapshotAtScreenRightBottom(path, parent);
    if (CPublicClientController* facade = Facade())
    {
        facade->WriteSnapshotLog(tessel::OperationLogStruct::PLAYBACK_SNAPSHOT, m_stCamera, path);
    }
    return true;
}

bool CBaseCameraPlaybackController::CustomSnapshot()
{
    QWidget* parent = OxelGUIToolkit::GetParentWindow(this);
    std::string taken;
    if (!TakeSnapshot(parent, taken))
    {
        return false;
    }
    const QString path = OxelGUIToolkit::ConvertToUnicode(taken.c_str());
    const int separator = std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    const QString fileName = separator < 0 ? path : path.mid(separator + 1);

    // The dialog runs its own loop: its window and this controller may both be gone when it ends.
    QPointer<CBaseCameraPlaybackController> self(this);
    QPointer<CCustomCaptureDialog> dialog = new CCustomCaptureDialog(parent);
    dialog->SetTitle(tr("Custom Snap Name"));
    dialog->SetText(fileName);
    auto* validator = new OxelGUIToolkit::CRegExpValidator(kSnapshotNameValidator, dialog.data());
    dialog->SetValidator(validator);
    dialog->SetSnapShotFileInfo(path, fileName);
    const int result = dialog->exec();
    if (dialog.isNull())
    {
        return false;
    }
    const QString newPath = dialog->GetNewPath();
    delete dialog.data();
    if (result != 1 || self.isNull())
    {
        return false;
    }
    m_pPlayback->SetLastSnapshotPath(OxelGUIToolkit::ConvertFromUnicode(newPath));
    Information()->ShowSnapshotAtScreenRightBottom(newPath, parent);
    if (CPublicClientController* facade = Facade())
    {
        facade->WriteSnapshotLog(tessel::OperationLogStruct::PLAYBACK_SNAPSHOT, m_stCamera, newPath);
    }
    return true;
}

bool CBaseCameraPlaybackController::StartClips()
{
    if (!CheckRecord(m_stCamera, OxelGUIToolkit::GetParentWindow(this), true))
    {
        return false;
    }
    const CSystemStatusMonitor* monitor = OxelGUIToolkit::CObjectSingleton<CSystemStatusMonitor>::Current();
    if (monitor != nullptr && !monitor->IsRecordSapceEnough())
    {
        ShowDiskSpaceNotice();
        return false;
    }
    if (m_pPlayback == nullptr || !m_pPlayback->IsPlaybacking() || m_pPlayback->IsClips())
    {
        return false;
    }
    if (!m_pPlayback->StartClips())
    {
        ShowOperationError(tr("start recording failed."));
        return false;
    }
    return true;
}

void CBaseCameraPlaybackController::StopClips()
{
    if (m_pPlayback != nullptr)
    {
        m_pPlayback->StopClips();
    }
}

bool CBaseCameraPlaybackController::OpenSound()
{
    if (m_pPlayback == nullptr || !m_pPlayback->IsPlaybacking())
    {
        return false;
    }
    if (!m_pPlayback->OpenSound())
    {
        ShowOperationError(tr("open sound failed."));
        return false;
    }
    return true;
}

void CBaseCameraPlaybackController::CloseSound()
{
    if (m_pPlayback != nullptr)
    {
        m_pPlayback->CloseSound();
    }
}

bool CBaseCameraPlaybackController::SetVolume(unsigned short volume)
{
    if (m_pPlayback == nullptr || !m_pPlayback->IsPlaybacking())
    {
        return false;
    }
    if (!m_pPlayback->SetVolume(volume))
    {
        ShowOperationError(tr("set volume failed."));
        return false;
    }
    return true;
}

bool CBaseCameraPlaybackController::IsSoundEnable() const
{
    return GetMappedValue(kSoundEnabledKey).toBool();
}

// ---- Display

bool CBaseCameraPlaybackController::GetPictureSize(unsigned int& width, unsigned int& height)
{
    if (m_pPlayback == nullptr || !m_pPlayback->IsPlaybacking())
    {
        return false;
    }
    if (!m_pPlayback->GetPictureSize(width, height))
    {
        ShowOperationError(QString());
        return false;
    }
    if (m_pThermometricData != nullptr)
    {
        m_pThermometricData->SetWndSize(static_cast<int>(width), static_cast<int>(height));
    }
    return true;
}

void CBaseCameraPlaybackController::RegisterDrawFun(void (*drawFun)(int, void*, void*), void* user, unsigned int flags)
{
    if (m_pPlayback == nullptr)
    {
        return;
    }
    m_pPlayback->RegisterDrawFun(drawFun, user, flags);
    m_bDrawFunRegistered = drawFun != nullptr;
}

bool CBaseCameraPlaybackController::SetDisplayRegion(float left, float top, float right, float bottom)
{
    if (m_pPlayback == nullptr || !m_pPlayback->IsPlaybacking())
    {
        return false;
    }
    if (!m_pPlayback->SetDisplayRegion(left, top, right, bottom))
    {
        ShowOperationError(QString());
        return false;
    }
    return true;
}

void CBaseCameraPlaybackController::OnDrawDigitalZoom(const QVector<Medrion::Sharp>& shapes)
{
    if (m_pPlayback != nullptr)
    {
        m_pPlayback->SetRegion(std::vector<Medrion::Sharp>(shapes.begin(), shapes.end()), 0);
    }
}

bool CBaseCameraPlaybackController::StartDisplayOnAnotherWindow(unsigned int index, QWidget* widget)
{
    if (widget == nullptr || m_pPlayback == nullptr || !m_pPlayback->IsPlaybacking())
    {
        return false;
    }
    if (m_mapDisplayWnd.contains(index))
    {
        return true;
    }
    m_mapDisplayWnd.insert(index, QPointer<QWidget>(widget));
    if (!m_pPlayback->DisplayOnAnotherWindow(index, static_cast<std::uintptr_t>(widget->winId()), true))
    {
        // A refused display is not kept: the next call for the index asks the library again.
        m_mapDisplayWnd.remove(index);
        ShowOperationError(QString());
        return false;
    }
    widget->setUpdatesEnabled(false);
    return true;
}

void CBaseCameraPlaybackController::StopAllDisplayOnAnotherWindow()
{
    for (auto entry = m_mapDisplayWnd.constBegin(); entry != m_mapDisplayWnd.constEnd(); ++entry)
    {
        QWidget* widget = entry.value().data();
        if (widget == nullptr)
        {
            continue;
        }
        if (m_pPlayback != nullptr && (m_pPlayback->IsPlaybacking() || m_pPlayback->IsAbortToPlayback()) &&
            !m_pPlayback->DisplayOnAnotherWindow(entry.key(), static_cast<std::uintptr_t>(widget->winId()), false))
        {
            ShowOperationError(QString());
        }
        widget->setUpdatesEnabled(true);
    }
    m_mapDisplayWnd.clear();
}

// ---- Smart (VCA) play control

bool CBaseCameraPlaybackController::SetVCAPlayControlSpeed(int speed, int noTargetSpeed)
{
    return m_pPlayback != nullptr && m_pPlayback->SetSmartPlayControlSpeed(speed, noTargetSpeed);
}

bool CBaseCameraPlaybackController::SetVCAPlayControlMode(bool on)
{
    return m_pPlayback != nullptr && m_pPlayback->SetSmartPlayControlMode(on);
}

bool CBaseCameraPlaybackController::SetVCAPlayControl(const std::vector<Rekmo::CPlaybackFile*>& files)
{
    return m_pPlayback != nullptr && m_pPlayback->SetSmartPlayControl(files);
}

bool CBaseCameraPlaybackController::CancelVCAPlayControl()
{
    return m_pPlayback != nullptr && m_pPlayback->CancelSmartPlayControl();
}

bool CBaseCameraPlaybackController::SetPlaySmartFileIndex(unsigned long index)
{
    return m_pPlayback != nullptr && m_pPlayback->SetPlaySmartFileIndex(index);
}

// ---- Temperature display

void CBaseCameraPlaybackController::SetEnableShowTherData(bool on)
{
    m_bShowTherData = on;
    if (m_pThermometricData == nullptr || m_pPlayback == nullptr)
    {
        return;
    }
    if (on)
    {
        m_pPlayback->ReisterPlaybackThermometricDataFun(m_pPlayback->GetPort(), PlaybackRealTemperatureDataCallBack,
                                                        m_pThermometricData);
        m_pPlayback->OpenShowRegion();
    }
    else
    {
        m_pThermometricData->StopCallBack();
        m_pPlayback->CloseShowRegion();
        m_pPlayback->ReisterPlaybackThermometricDataFun(m_pPlayback->GetPort(), nullptr, nullptr);
    }
    if (m_pMenuManager != nullptr)
    {
        m_pMenuManager->SetTemperatureState(on);
    }
}

void CBaseCameraPlaybackController::PlaybackRealTemperatureDataCallBack(long, Rekmo::AdditionDataInfo* info, void* user)
{
    // A shorter block than a whole frame would be read past its end.
    if (info == nullptr || user == nullptr || info->pData == nullptr || info->dwDataLen < kTemperatureFrameLength)
    {
        return;
    }
    static_cast<CPlaybackThermometricData*>(user)->GetDataCallBack(info->pData, kTemperatureFrameLength);
}

void CBaseCameraPlaybackController::OnRealRects(QMap<int, QPolygon> rects)
{
    if (!rects.isEmpty())
    {
        m_mapRuleOutlines = rects;
    }
}

void CBaseCameraPlaybackController::GetVectorPolygon(QMap<int, QPolygon>& out) const
{
    if (!m_mapRuleOutlines.isEmpty())
    {
        out = m_mapRuleOutlines;
    }
}

bool CBaseCameraPlaybackController::GetTemperatureData(Medrion::TemperatureData& data, int x, int y, float width,
                                                       float height)
{
    return m_pPlayback != nullptr && m_pPlayback->GetTemperatureData(data, x, y, width, height);
}

// ---- Cloud service

void CBaseCameraPlaybackController::QueltPlayCallback(int kind, int module, int code)
{
    if (m_pPlayback != nullptr)
    {
        m_pPlayback->QueltPlayCallback(kind, module, code);
    }
    if (kind == 0)
    {
        Q_EMIT SignalQueltPlayException(module, code);
    }
}
} // namespace OxelPlayWindow
