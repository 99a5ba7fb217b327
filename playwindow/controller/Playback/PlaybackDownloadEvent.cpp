#include "playwindow/controller/Playback/PlaybackDownloadEvent.h"

#include "playwindow/controller/Playback/RekmoCameraStruct.h"

namespace OxelPlayWindow
{
void CPlaybackDownloadEvent::RegisterMetaType()
{
    RegisterEventTypeNames<CPlaybackDownloadEvent>("OxelPlayWindow::CPlaybackDownloadEvent", "CPlaybackDownloadEvent");
}

namespace
{
// Also at load: a signal naming the record can be connected queued before the first record exists.
const bool kRegisteredAtLoad = (CPlaybackDownloadEvent::RegisterMetaType(), true);
} // namespace

CPlaybackDownloadEvent::CPlaybackDownloadEvent() : QEvent(kType) {}

CPlaybackDownloadEvent::CPlaybackDownloadEvent(const Rekmo::CDownloaderObserver::Param& param)
    : QEvent(kType), m_iState(SwitchPlaybackDownloadStateType(param.eState)),
      m_stCamera(ToCameraStruct(param.stCamera)), m_iDownloadFileIndex(param.iDownloadFileIndex),
      m_iDownloadPercent(param.iDownloadPercent), m_strVideoFilePath(param.strVideoFilePath),
      m_tBeginTime(param.tBeginTime), m_tEndTime(param.tEndTime), m_strPictureFileName(param.strPictureFileName),
      m_strPictureFilePath(param.strPictureFilePath), m_iErrorModule(param.iErrorModule), m_iErrorCode(param.iErrorCode)
{
}

int CPlaybackDownloadEvent::SwitchPlaybackDownloadStateType(Rekmo::CDownloaderObserver::StateType state)
{
    const int library = static_cast<int>(state);
    return library >= 0 && library <= 6 ? library : 0;
}
} // namespace OxelPlayWindow
