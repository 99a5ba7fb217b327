// The playback menu's states: which actions the operator may use and which are shown, per play state.

#include "playwindow/controller/Playback/BaseCameraPlaybackController.h"

#include "playwindow/ui/PlaybackMenuManager.h"

namespace OxelPlayWindow
{
void CBaseCameraPlaybackController::SetPlaybackMenuManager(CPlaybackMenuManager* manager)
{
    m_pMenuManager = manager;
}

void CBaseCameraPlaybackController::UpdateMappedValue(unsigned int key, const QVariant& value)
{
    SetMappedValue(key, value);
}

void CBaseCameraPlaybackController::UpdataToolBar() {}

void CBaseCameraPlaybackController::SetKestrovaMenuState(int) {}

void CBaseCameraPlaybackController::UpdateInitState() {}

void CBaseCameraPlaybackController::UpdateReadyPlayState() {}

void CBaseCameraPlaybackController::UpdateAboutToStartPlay() {}

void CBaseCameraPlaybackController::UpdateStartPlayState() {}

void CBaseCameraPlaybackController::UpdateUnPauseState() {}

void CBaseCameraPlaybackController::UpdateManualPauseState() {}

void CBaseCameraPlaybackController::UpdateFrameState() {}

void CBaseCameraPlaybackController::UpdateStopState() {}

void CBaseCameraPlaybackController::UpdateAutoPauseState() {}

void CBaseCameraPlaybackController::UpdateStartSyncState() {}

void CBaseCameraPlaybackController::UpdateStopSyncState() {}

void CBaseCameraPlaybackController::UpdatePlaySpeedState() {}

void CBaseCameraPlaybackController::UpdateSwitchPlayState() {}
} // namespace OxelPlayWindow
