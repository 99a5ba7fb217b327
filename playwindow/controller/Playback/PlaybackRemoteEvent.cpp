#include "playwindow/controller/Playback/PlaybackRemoteEvent.h"

#include "playwindow/controller/Playback/RekmoCameraStruct.h"

namespace OxelPlayWindow
{
void CPlaybackRemoteEvent::RegisterMetaType()
{
    RegisterEventTypeNames<CPlaybackRemoteEvent>("OxelPlayWindow::CPlaybackRemoteEvent", "CPlaybackRemoteEvent");
}

namespace
{
// Also at load: a signal naming the record can be connected queued before the first record exists.
const bool kRegisteredAtLoad = (CPlaybackRemoteEvent::RegisterMetaType(), true);
} // namespace

CPlaybackRemoteEvent::CPlaybackRemoteEvent() : QEvent(kType) {}

CPlaybackRemoteEvent::CPlaybackRemoteEvent(const Rekmo::CPlaybackObserver::Param& param)
    : QEvent(kType), m_eState(SwitchPlaybackState(param.eState)), m_bReversePlay(param.bReverse),
      m_stCamera(ToCameraStruct(param.stCamera)), m_iCurPlayFileIndex(param.iCurPlayFileIndex),
      m_iCurVCAPlayFileIndex(param.iCurVCAPlayFileIndex), m_stFileInfo(param.stFileInfo),
      m_iErrorModule(param.iErrorModule), m_iErrorCode(param.iErrorCode)
{
}

CPlaybackRemoteEvent::CPlaybackRemoteEvent(StateType state) : QEvent(kType), m_eState(state) {}

CPlaybackRemoteEvent::StateType CPlaybackRemoteEvent::SwitchPlaybackState(Rekmo::CPlaybackObserver::StateType state)
{
    // Indexed by the library's state 0 to 29.
    static const StateType kOwnStates[] = {
        PLAYBACK_NONE,                 // 0
        PLAYBACK_ABOUT_TO_START,       // 1
        PLAYBACK_STARTED,              // 2
        PLAYBACK_ABOUT_TO_START_AGAIN, // 3
        PLAYBACK_NEXT_FILE,            // 4
        PLAYBACK_STOPPED,              // 5
        PLAYBACK_COMPLETE,             // 6
        PLAYBACK_FAILED,               // 7
        PLAYBACK_PAUSED,               // 8
        PLAYBACK_AUTO_PAUSED,          // 9
        PLAYBACK_PAUSE_ENDED,          // 10
        PLAYBACK_SPEED_CHANGED,        // 11
        PLAYBACK_FRAME,                // 12
        PLAYBACK_NORMAL,               // 13
        PLAYBACK_STATE_26,             // 14
        PLAYBACK_STATE_27,             // 15
        PLAYBACK_SNAPSHOT_SAVED,       // 16
        PLAYBACK_CLIP_STARTED,         // 17
        PLAYBACK_CLIP_STOPPED,         // 18
        PLAYBACK_CLIP_SAVED,           // 19
        PLAYBACK_CLIP_SAVED,           // 20
        PLAYBACK_CLIP_FAILED,          // 21
        PLAYBACK_CLIP_WRITE_FAILED,    // 22
        PLAYBACK_SOUND_OPENED,         // 23
        PLAYBACK_SOUND_CLOSED,         // 24
        PLAYBACK_VOLUME_CHANGED,       // 25
        PLAYBACK_PICTURE_SIZE_CHANGED, // 26
        PLAYBACK_ENCRYPTED,            // 27
        PLAYBACK_STATE_14,             // 28
        PLAYBACK_STREAM_KEY_WANTED,    // 29
    };
    const int library = static_cast<int>(state);
    if (library < 0 || library >= static_cast<int>(sizeof(kOwnStates) / sizeof(kOwnStates[0])))
    {
        return PLAYBACK_NONE;
    }
    return kOwnStates[library];
}
} // namespace OxelPlayWindow
