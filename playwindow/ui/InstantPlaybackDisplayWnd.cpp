#include "playwindow/ui/InstantPlaybackDisplayWnd.h"

#include "playwindow/controller/Playback/InstantPlaybackController.h"
#include "playwindow/controller/Playback/PlaybackRemoteEvent.h"
#include "playwindow/ui/AbstractDrawDelegate.h"
#include "playwindow/ui/PlaybackMenuManager.h"

namespace OxelPlayWindow
{
namespace
{
CInstantPlaybackController* Instant(CAbstractPlaybackController* controller)
{
    return qobject_cast<CInstantPlaybackController*>(controller);
}

CBaseCameraPlaybackController* Camera(CAbstractPlaybackController* controller)
{
    return qobject_cast<CBaseCameraPlaybackController*>(controller);
}
} // namespace

CInstantPlaybackDisplayWnd::CInstantPlaybackDisplayWnd(CPlaybackMenuManager* menu, QWidget* parent)
    : CBasePlaybackDisplayWnd(menu, parent)
{
    auto* controller = new CInstantPlaybackController(menu, this);
    SetDisplayController(controller);

    connect(controller, &CInstantPlaybackController::SignalPlaySpeedChanged, this,
            &CInstantPlaybackDisplayWnd::SignalPlaySpeedChanged);
    connect(controller, &CInstantPlaybackController::SignalSignalStartPlaybackFailed, this,
            &CInstantPlaybackDisplayWnd::SignalStartPlaybackFailed);
    connect(controller, &CInstantPlaybackController::SignalSearchCameraFileFailed, this,
            &CInstantPlaybackDisplayWnd::SignalStartPlaybackFailed);
    connect(controller, &CInstantPlaybackController::SignalPlaybackStopped, this,
            &CInstantPlaybackDisplayWnd::SignalPlaybackStopped);
    connect(controller, &CInstantPlaybackController::SignalPlaybackStarted, this,
            &CInstantPlaybackDisplayWnd::SignalPlaybackStarted);
    connect(controller, &CInstantPlaybackController::SignalRecordChanged, this,
            &CInstantPlaybackDisplayWnd::SignalRecordChanged);
    connect(controller, &CInstantPlaybackController::SignalPictureSizeChanged, this,
            &CInstantPlaybackDisplayWnd::SignalScaleTypeChanged);
    connect(controller, &CInstantPlaybackController::SignalPlaybackEvent, this,
            &CInstantPlaybackDisplayWnd::OnPlaybackEvent);
    connect(controller, &CInstantPlaybackController::SignalInitPlayState, this,
            &CInstantPlaybackDisplayWnd::OnHideAllAction);

    if (CAbstractDrawDelegate* zoom = GetDelegate(CAbstractDrawDelegate::DigitalZoom))
    {
        connect(zoom, &CAbstractDrawDelegate::SignalDrawDigitalZoom, controller,
                &CBaseCameraPlaybackController::OnDrawDigitalZoom);
    }
}

CInstantPlaybackDisplayWnd::~CInstantPlaybackDisplayWnd()
{
    // The controller stops its playback as it goes and reports it: it must go while this window still is one.
    const QList<CInstantPlaybackController*> controllers =
        findChildren<CInstantPlaybackController*>(QString(), Qt::FindDirectChildrenOnly);
    for (CInstantPlaybackController* controller : controllers)
    {
        disconnect(controller, nullptr, this, nullptr);
        delete controller;
    }
}

bool CInstantPlaybackDisplayWnd::IsInstantPlayback() const
{
    CInstantPlaybackController* controller = Instant(GetDisplayController());
    return controller != nullptr && controller->IsInstantPlayback();
}

bool CInstantPlaybackDisplayWnd::StartInstantPlayback(tessel::ICamera* camera, long begin, long end, long startAt)
{
    CInstantPlaybackController* controller = Instant(GetDisplayController());
    if (controller == nullptr || !controller->StartInstantPlayback(this, camera, begin, end, startAt))
    {
        emit SignalStartPlaybackFailed();
        return false;
    }
    return true;
}

void CInstantPlaybackDisplayWnd::StopInstantPlayback()
{
    if (CInstantPlaybackController* controller = Instant(GetDisplayController()))
    {
        controller->StopInstantPlayback();
    }
}

bool CInstantPlaybackDisplayWnd::SetInstantPlaybackTime(long time)
{
    CInstantPlaybackController* controller = Instant(GetDisplayController());
    return controller != nullptr && controller->SetInstantPlaybackTime(time);
}

bool CInstantPlaybackDisplayWnd::IsSupportReversePlayback()
{
    CInstantPlaybackController* controller = Instant(GetDisplayController());
    return controller != nullptr && controller->IsSupportReversePlayback();
}

bool CInstantPlaybackDisplayWnd::Snapshot()
{
    CBaseCameraPlaybackController* controller = Camera(GetDisplayController());
    return controller != nullptr && controller->Snapshot();
}

bool CInstantPlaybackDisplayWnd::GetPictureSize(unsigned int& width, unsigned int& height)
{
    CBaseCameraPlaybackController* controller = Camera(GetDisplayController());
    return controller != nullptr && controller->GetPictureSize(width, height);
}

int CInstantPlaybackDisplayWnd::GetPlaybackSpeed() const
{
    CBaseCameraPlaybackController* controller = Camera(GetDisplayController());
    return controller != nullptr ? controller->GetPlaybackSpeed() : 0;
}

bool CInstantPlaybackDisplayWnd::IsClips() const
{
    CBaseCameraPlaybackController* controller = Camera(GetDisplayController());
    return controller != nullptr && controller->IsClips();
}

bool CInstantPlaybackDisplayWnd::OpenSound()
{
    CBaseCameraPlaybackController* controller = Camera(GetDisplayController());
    return controller != nullptr && controller->OpenSound();
}

void CInstantPlaybackDisplayWnd::CloseSound()
{
    if (CBaseCameraPlaybackController* controller = Camera(GetDisplayController()))
    {
        controller->CloseSound();
    }
}

bool CInstantPlaybackDisplayWnd::IsOpenSound() const
{
    CBaseCameraPlaybackController* controller = Camera(GetDisplayController());
    return controller != nullptr && controller->IsOpenSound();
}

bool CInstantPlaybackDisplayWnd::SetVolume(unsigned short volume)
{
    CBaseCameraPlaybackController* controller = Camera(GetDisplayController());
    return controller != nullptr && controller->SetVolume(volume);
}

unsigned short CInstantPlaybackDisplayWnd::GetVolume() const
{
    CBaseCameraPlaybackController* controller = Camera(GetDisplayController());
    return controller != nullptr ? controller->GetVolume() : 0;
}

void CInstantPlaybackDisplayWnd::OnPlaybackEvent(const CPlaybackRemoteEvent& event)
{
    switch (event.GetObservableState())
    {
    case CPlaybackRemoteEvent::PLAYBACK_SOUND_OPENED:
        emit SignalSoundChanged(true);
        break;
    case CPlaybackRemoteEvent::PLAYBACK_SOUND_CLOSED:
        emit SignalSoundChanged(false);
        break;
    case CPlaybackRemoteEvent::PLAYBACK_VOLUME_CHANGED:
        emit SignalSoundValueChanged(GetVolume());
        break;
    case CPlaybackRemoteEvent::PLAYBACK_SOUND_CONTROL_CHANGED:
        emit SignalSoundEnable(event.IsVolumeEnable());
        break;
    default:
        break;
    }
}

void CInstantPlaybackDisplayWnd::OnHideAllAction()
{
    if (CPlaybackMenuManager* menu = GetPlaybackMenu())
    {
        menu->SetAllActionVisiable(false);
    }
}
} // namespace OxelPlayWindow
