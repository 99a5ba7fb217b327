#include "playwindow/controller/Playback/EventDownloadEvent.h"

#include "playwindow/controller/Playback/RekmoCameraStruct.h"

namespace OxelPlayWindow
{
void CEventDownloadEvent::RegisterMetaType()
{
    RegisterEventTypeNames<CEventDownloadEvent>("OxelPlayWindow::CEventDownloadEvent", "CEventDownloadEvent");
}

namespace
{
// Also at load: a signal naming the record can be connected queued before the first record exists.
const bool kRegisteredAtLoad = (CEventDownloadEvent::RegisterMetaType(), true);
} // namespace

CEventDownloadEvent::CEventDownloadEvent() : QEvent(kType) {}

CEventDownloadEvent::CEventDownloadEvent(const Rekmo::CEventDownloaderObserver::Param& param)
    : QEvent(kType), m_iState(SwitchPlaybackDownloadStateType(param.eState)),
      m_stCamera(ToCameraStruct(param.stCamera)), m_iEventDownloadIndex(param.iEventDownloadIndex),
      m_iEventDownloadPercent(param.iEventDownloadPercent),
      m_iCurDownloadLinkCameraIndex(param.iCurDownloadLinkCameraIndex),
      m_iCurDownloadLinkCameraCount(param.iCurDownloadLinkCameraCount), m_strVideoFilePath(param.strVideoFilePath),
      m_tBeginTime(param.tBeginTime), m_tEndTime(param.tEndTime), m_iErrorModule(param.iErrorModule),
      m_iErrorCode(param.iErrorCode)
{
}

int CEventDownloadEvent::SwitchPlaybackDownloadStateType(Rekmo::CEventDownloaderObserver::StateType state)
{
    const int library = static_cast<int>(state);
    return library >= 0 && library <= 6 ? library : 0;
}
} // namespace OxelPlayWindow
