#pragma once
// One notice of the alarm picture downloader on its way from the notify loop to the GUI thread. It travels by
// value in a queued signal and is never posted to an event queue.

#include "logical/Alarm/AlarmImageDownloaderObserver.h"

#include <QtCore/QEvent>
#include <QtCore/QMetaType>

#include <string>

namespace Tessel
{
class CAlarmImageDownloadEvent : public QEvent
{
public:
    using State = tessel::CAlarmImageDownloaderObserver::State;

    CAlarmImageDownloadEvent();
    explicit CAlarmImageDownloadEvent(const tessel::CAlarmImageDownloaderObserver::Param& param);
    CAlarmImageDownloadEvent(const CAlarmImageDownloadEvent& other);
    CAlarmImageDownloadEvent& operator=(const CAlarmImageDownloadEvent& other) = default;
    ~CAlarmImageDownloadEvent() override;

    State GetState() const { return m_eState; }
    int GetErrorModule() const { return m_iErrorModule; }
    int GetErrorCode() const { return m_iErrorCode; }
    const std::string& GetUrl() const { return m_strUrl; }

    // The state itself when it is one of 1 to 3, otherwise 0.
    State SwitchState(State state) const;

private:
    State m_eState = tessel::CAlarmImageDownloaderObserver::STATE_STARTED;
    int m_iErrorModule = -1;
    int m_iErrorCode = -1;
    std::string m_strUrl;
};
} // namespace Tessel

Q_DECLARE_METATYPE(Tessel::CAlarmImageDownloadEvent)
