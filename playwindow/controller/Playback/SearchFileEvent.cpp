#include "playwindow/controller/Playback/SearchFileEvent.h"

#include "playwindow/controller/Playback/RekmoCameraStruct.h"

namespace OxelPlayWindow
{
void CSearchFileEvent::RegisterMetaType()
{
    RegisterEventTypeNames<CSearchFileEvent>("OxelPlayWindow::CSearchFileEvent", "CSearchFileEvent");
}

namespace
{
// Also at load: a signal naming the record can be connected queued before the first record exists.
const bool kRegisteredAtLoad = (CSearchFileEvent::RegisterMetaType(), true);
} // namespace

CSearchFileEvent::CSearchFileEvent() : QEvent(kType) {}

CSearchFileEvent::CSearchFileEvent(const Rekmo::CSearchObserver::Param& param)
    : QEvent(kType), m_iStateType(SwitchPlaybackSearchStateType(param)), m_stCamera(ToCameraStruct(param.stCamera)),
      m_iErrorModule(param.iErrorModule), m_iErrorCode(param.iErrorCode)
{
}

int CSearchFileEvent::SwitchPlaybackSearchStateType(const Rekmo::CSearchObserver::Param& param)
{
    switch (param.iState)
    {
    case Rekmo::CSearchObserver::SEARCH_STARTED:
        return 1;
    case Rekmo::CSearchObserver::SEARCH_INTERRUPTED:
        return 2;
    case Rekmo::CSearchObserver::SEARCH_FAILED:
        return 3;
    case Rekmo::CSearchObserver::SEARCH_SUCCEEDED:
        return 4;
    case Rekmo::CSearchObserver::SEARCH_CLOUD_PLAY_NOTICE_1:
        return 5;
    case Rekmo::CSearchObserver::SEARCH_CLOUD_PLAY_NOTICE_2:
        return 6;
    case Rekmo::CSearchObserver::SEARCH_CLOUD_PLAY_NOTICE_3:
        return 7;
    default:
        return 0; // the library's progress notices 4 to 11, and anything unknown
    }
}
} // namespace OxelPlayWindow
