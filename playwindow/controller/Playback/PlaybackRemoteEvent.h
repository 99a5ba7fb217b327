#pragma once
// One playback notification carried by value from the playback library's thread to the GUI thread, in the
// module's own state numbering.

#include "playwindow/controller/EventTypeRegistrar.h"
#include <PluginAPI/Entity/CameraStruct.h>

#include <Rekmo/PlaybackObserver.h>

#include <QtCore/QEvent>
#include <QtCore/QMetaType>

#include <ctime>
#include <string>

namespace OxelPlayWindow
{
class CPlaybackRemoteEvent : public QEvent
{
public:
    static constexpr QEvent::Type kType = QEvent::User; // 1000

    enum StateType
    {
        PLAYBACK_NONE = 0,
        PLAYBACK_ABOUT_TO_START = 1,
        PLAYBACK_STARTED = 2,
        PLAYBACK_ABOUT_TO_START_AGAIN = 3, // only the about-to-start handling, no bookkeeping
        PLAYBACK_NEXT_FILE = 4,
        PLAYBACK_STOPPED = 5,
        PLAYBACK_COMPLETE = 6,
        PLAYBACK_FAILED = 7,
        PLAYBACK_PAUSED = 8,
        PLAYBACK_AUTO_PAUSED = 9, // synchronous playback
        PLAYBACK_PAUSE_ENDED = 10,
        PLAYBACK_SPEED_CHANGED = 11,
        PLAYBACK_FRAME = 12,
        PLAYBACK_NORMAL = 13,
        PLAYBACK_STATE_14 = 14,
        PLAYBACK_CLIP_STARTED = 15,
        PLAYBACK_CLIP_STOPPED = 16,
        PLAYBACK_CLIP_SAVED = 17,
        PLAYBACK_CLIP_FAILED = 18,
        PLAYBACK_CLIP_WRITE_FAILED = 19,
        PLAYBACK_SOUND_OPENED = 20,
        PLAYBACK_SOUND_CLOSED = 21,
        PLAYBACK_VOLUME_CHANGED = 22,
        PLAYBACK_SOUND_CONTROL_CHANGED = 23, // raised by the playback controller itself
        PLAYBACK_PICTURE_SIZE_CHANGED = 24,
        PLAYBACK_SNAPSHOT_SAVED = 25, // the video file path holds the picture's path
        PLAYBACK_STATE_26 = 26,
        PLAYBACK_STATE_27 = 27,
        PLAYBACK_ENCRYPTED = 28, // the stream key is missing or wrong
        PLAYBACK_TEMPERATURE_OFF = 29,
        PLAYBACK_TEMPERATURE_ON = 30,
        PLAYBACK_STREAM_KEY_WANTED = 31, // asked by the cloud service
    };

    CPlaybackRemoteEvent();
    explicit CPlaybackRemoteEvent(const Rekmo::CPlaybackObserver::Param& param);
    explicit CPlaybackRemoteEvent(StateType state);

    // Registers both names of the record; every constructor calls it.
    static void RegisterMetaType();

    static StateType SwitchPlaybackState(Rekmo::CPlaybackObserver::StateType state);

    StateType GetObservableState() const { return m_eState; }
    bool IsReversePlay() const { return m_bReversePlay; }
    tessel::CameraStruct GetCameraStruct() const { return m_stCamera; }
    int GetCurPlayFileIndex() const { return m_iCurPlayFileIndex; }
    int GetCurVCAPlayFileIndex() const { return m_iCurVCAPlayFileIndex; }
    std::string GetVideoFilePath() const { return m_stFileInfo.strVideoFilePath; }
    std::string GetPictureFilePath() const { return m_stFileInfo.strPictureFilePath; }
    std::time_t GetVideoFileBeginTime() const { return m_stFileInfo.tBeginTime; }
    std::time_t GetVideoFileEndTime() const { return m_stFileInfo.tEndTime; }
    bool IsVolumeEnable() const { return m_bVolumeEnable; }
    void SetVolumeEnable(bool enable) { m_bVolumeEnable = enable; }
    int GetErrorModule() const { return m_iErrorModule; }
    int GetErrorCode() const { return m_iErrorCode; }

private:
    CEventTypeRegistrar<CPlaybackRemoteEvent> m_registrar;
    StateType m_eState = PLAYBACK_NONE;
    bool m_bReversePlay = false;
    tessel::CameraStruct m_stCamera; // carries the stream key: never logged whole
    int m_iCurPlayFileIndex = -1;
    int m_iCurVCAPlayFileIndex = -1;
    Rekmo::CPlaybackObserver::FileInfo m_stFileInfo;
    bool m_bVolumeEnable = false;
    int m_iErrorModule = 0;
    int m_iErrorCode = 0;
};
} // namespace OxelPlayWindow

Q_DECLARE_METATYPE(OxelPlayWindow::CPlaybackRemoteEvent)
