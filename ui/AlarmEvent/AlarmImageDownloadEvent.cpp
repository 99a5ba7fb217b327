#include "ui/AlarmEvent/AlarmImageDownloadEvent.h"

namespace Tessel
{
namespace
{
void RegisterType()
{
    qRegisterMetaType<CAlarmImageDownloadEvent>("CAlarmImageDownloadEvent");
}
} // namespace

CAlarmImageDownloadEvent::CAlarmImageDownloadEvent() : QEvent(QEvent::User)
{
    RegisterType();
}

CAlarmImageDownloadEvent::CAlarmImageDownloadEvent(const tessel::CAlarmImageDownloaderObserver::Param& param)
    : QEvent(QEvent::User), m_iErrorModule(param.iErrorModule), m_iErrorCode(param.iErrorCode), m_strUrl(param.strUrl)
{
    RegisterType();
    m_eState = SwitchState(param.eState);
}

CAlarmImageDownloadEvent::CAlarmImageDownloadEvent(const CAlarmImageDownloadEvent& other)
    : QEvent(other), m_eState(other.m_eState), m_iErrorModule(other.m_iErrorModule), m_iErrorCode(other.m_iErrorCode),
      m_strUrl(other.m_strUrl)
{
    RegisterType();
}

CAlarmImageDownloadEvent::~CAlarmImageDownloadEvent() = default;

CAlarmImageDownloadEvent::State CAlarmImageDownloadEvent::SwitchState(State state) const
{
    switch (state)
    {
    case tessel::CAlarmImageDownloaderObserver::STATE_PICTURE_DONE:
    case tessel::CAlarmImageDownloaderObserver::STATE_PICTURE_FAILED:
    case tessel::CAlarmImageDownloaderObserver::STATE_FINISHED:
        return state;
    default:
        return tessel::CAlarmImageDownloaderObserver::STATE_STARTED;
    }
}
} // namespace Tessel
