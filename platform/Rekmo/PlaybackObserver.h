/*
 * Defines the callback interface through which a playback tells a listener about changes in its
 * state. A listener derives from the class and overrides its one pure virtual method, which gets a
 * single struct with the state, the camera, file details and error values. Times and indexes in
 * that struct start at -1 and error values at 0, so a sender fills in just what a notice needs.
 */
#pragma once
// What a playback reports, on one of the library's threads.

#include <Rekmo/CameraRecord.h>

#include <ctime>
#include <string>

namespace Rekmo
{
class CPlaybackObserver
{
public:
    // The explicit numbers keep a state's value fixed when others are added, so code that handles
    // states as plain ints still matches.
    enum StateType : int
    {
        PLAYBACK_NONE = 0,
        PLAYBACK_ABOUT_TO_START = 1,
        PLAYBACK_STARTED = 2,
        PLAYBACK_ABOUT_TO_START_AGAIN = 3,
        PLAYBACK_NEXT_FILE = 4,
        PLAYBACK_STOPPED = 5,
        PLAYBACK_COMPLETE = 6,
        PLAYBACK_FAILED = 7,
        PLAYBACK_PAUSED = 8,
        PLAYBACK_AUTO_PAUSED = 9,
        PLAYBACK_PAUSE_ENDED = 10,
        PLAYBACK_SPEED_CHANGED = 11,
        PLAYBACK_FRAME = 12,
        PLAYBACK_NORMAL = 13,
        PLAYBACK_STATE_14 = 14,
        PLAYBACK_STATE_15 = 15,
        PLAYBACK_SNAPSHOT_SAVED = 16,
        PLAYBACK_CLIP_STARTED = 17,
        PLAYBACK_CLIP_STOPPED = 18,
        PLAYBACK_CLIP_SAVED = 19,
        PLAYBACK_CLIP_SAVED_AGAIN = 20,
        PLAYBACK_CLIP_FAILED = 21,
        PLAYBACK_CLIP_WRITE_FAILED = 22,
        PLAYBACK_SOUND_OPENED = 23,
        PLAYBACK_SOUND_CLOSED = 24,
        PLAYBACK_VOLUME_CHANGED = 25,
        PLAYBACK_PICTURE_SIZE_CHANGED = 26,
        PLAYBACK_ENCRYPTED = 27,
        PLAYBACK_STATE_28 = 28,
        PLAYBACK_STREAM_KEY_WANTED = 29,
    };

    // The file a notice is about: the played file, the saved clip or the saved snapshot (video path).
    struct FileInfo
    {
        std::string strVideoFilePath;
        std::string strPictureFilePath;
        std::time_t tBeginTime = -1;
        std::time_t tEndTime = -1;
        std::string strFileName;
    };

    struct Param
    {
        StateType eState = PLAYBACK_NONE;
        bool bReverse = false;
        CameraRecord stCamera;
        // Starts at -1 because 0 could be a real index.
        int iCurPlayFileIndex = -1;
        int iCurVCAPlayFileIndex = -1;
        FileInfo stFileInfo;
        int iErrorModule = 0;
        int iErrorCode = 0;
    };

    virtual ~CPlaybackObserver() = default;
    // Param is passed by reference: copy whatever must outlast the call.
    virtual void UpdatePlaybackState(const Param& param) = 0;
};
} // namespace Rekmo
