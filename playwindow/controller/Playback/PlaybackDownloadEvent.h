#pragma once
// One file-download notification carried by value from the playback library's thread to the GUI thread.

#include "playwindow/controller/EventTypeRegistrar.h"
#include <PluginAPI/Entity/CameraStruct.h>

#include <Rekmo/DownloaderObserver.h>

#include <QtCore/QEvent>
#include <QtCore/QMetaType>

#include <ctime>
#include <string>

namespace OxelPlayWindow
{
class CPlaybackDownloadEvent : public QEvent
{
public:
    static constexpr QEvent::Type kType = QEvent::User; // 1000

    CPlaybackDownloadEvent();
    explicit CPlaybackDownloadEvent(const Rekmo::CDownloaderObserver::Param& param);

    // Registers both names of the record; every constructor calls it.
    static void RegisterMetaType();

    // 0 to 6 are kept; anything else is 0.
    static int SwitchPlaybackDownloadStateType(Rekmo::CDownloaderObserver::StateType state);

    int GetObservableState() const { return m_iState; }
    tessel::CameraStruct GetCameraStruct() const { return m_stCamera; }
    int GetDownloadFileIndex() const { return m_iDownloadFileIndex; }
    int GetDownloadPercent() const { return m_iDownloadPercent; }
    std::string GetVideoFileName() const { return m_strVideoFileName; }
    std::string GetVideoFilePath() const { return m_strVideoFilePath; }
    std::time_t GetVideoFileBeginTime() const { return m_tBeginTime; }
    std::time_t GetVideoFileEndTime() const { return m_tEndTime; }
    std::string GetPictureFileName() const { return m_strPictureFileName; }
    std::string GetPictureFilePath() const { return m_strPictureFilePath; }
    int GetErrorModule() const { return m_iErrorModule; }
    int GetErrorCode() const { return m_iErrorCode; }

private:
    CEventTypeRegistrar<CPlaybackDownloadEvent> m_registrar;
    int m_iState = 0;
    tessel::CameraStruct m_stCamera; // carries the stream key: never logged whole
    int m_iDownloadFileIndex = -1;
    int m_iDownloadPercent = -1;
    std::string m_strVideoFileName; // not taken from the library
    std::string m_strVideoFilePath;
    std::time_t m_tBeginTime = -1;
    std::time_t m_tEndTime = -1;
    std::string m_strPictureFileName;
    std::string m_strPictureFilePath;
    int m_iErrorModule = 0;
    int m_iErrorCode = 0;
};
} // namespace OxelPlayWindow

Q_DECLARE_METATYPE(OxelPlayWindow::CPlaybackDownloadEvent)
