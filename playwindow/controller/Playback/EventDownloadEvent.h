#pragma once
// One notification of the download of an event's linked recordings, carried by value from the playback
// library's thread to the GUI thread.

#include "playwindow/controller/EventTypeRegistrar.h"
#include <PluginAPI/Entity/CameraStruct.h>

#include <Rekmo/EventDownloaderObserver.h>

#include <QtCore/QEvent>
#include <QtCore/QMetaType>

#include <ctime>
#include <string>

namespace OxelPlayWindow
{
class CEventDownloadEvent : public QEvent
{
public:
    static constexpr QEvent::Type kType = QEvent::User; // 1000

    CEventDownloadEvent();
    explicit CEventDownloadEvent(const Rekmo::CEventDownloaderObserver::Param& param);

    // Registers both names of the record; every constructor calls it.
    static void RegisterMetaType();

    // 0 to 6 are kept; anything else is 0.
    static int SwitchPlaybackDownloadStateType(Rekmo::CEventDownloaderObserver::StateType state);

    int GetObservableState() const { return m_iState; }
    tessel::CameraStruct GetCameraStruct() const { return m_stCamera; }
    int GetEventDownloadIndex() const { return m_iEventDownloadIndex; }
    int GetEventDownloadPercent() const { return m_iEventDownloadPercent; }
    int GetCurDownloadLinkCameraIndex() const { return m_iCurDownloadLinkCameraIndex; }
    int GetCurDownloadLinkCameraCount() const { return m_iCurDownloadLinkCameraCount; }
    std::string GetVideoFilePath() const { return m_strVideoFilePath; }
    std::time_t GetVideoFileBeginTime() const { return m_tBeginTime; }
    std::time_t GetVideoFileEndTime() const { return m_tEndTime; }
    std::string GetPictureFilePath() const { return m_strPictureFilePath; }
    int GetErrorModule() const { return m_iErrorModule; }
    int GetErrorCode() const { return m_iErrorCode; }

private:
    CEventTypeRegistrar<CEventDownloadEvent> m_registrar;
    int m_iState = 0;
    tessel::CameraStruct m_stCamera; // carries the stream key: never logged whole
    int m_iEventDownloadIndex = -1;
    int m_iEventDownloadPercent = 0;
    int m_iCurDownloadLinkCameraIndex = 0;
    int m_iCurDownloadLinkCameraCount = 0;
    std::string m_strVideoFilePath;
    std::time_t m_tBeginTime = -1;
    std::time_t m_tEndTime = -1;
    std::string m_strPictureFilePath; // not taken from the library
    int m_iErrorModule = 0;
    int m_iErrorCode = 0;
};
} // namespace OxelPlayWindow

Q_DECLARE_METATYPE(OxelPlayWindow::CEventDownloadEvent)
