#pragma once
// Multimedia library: the observer of a local file player.

namespace Medrion
{
class CPlayLocalFileObserver
{
public:
    // The player's states, 32-bit values fixed by the library.
    enum StateType
    {
        STATE_PLAY_START = 1, // the file opened and plays
        STATE_PLAY_STOP = 2,
        STATE_PAUSE = 3,
        STATE_RESUME = 4,
        STATE_FRAME = 5,  // one picture forward, in single-frame mode
        STATE_FAST = 6,   // speed one step up
        STATE_SLOW = 7,   // speed one step down
        STATE_NORMAL = 8, // back at normal speed
        STATE_SOUND = 10, // sound opened or closed
        STATE_VOLUME = 11,
        STATE_FILE_END = 12, // the last picture has been shown
    };

    virtual ~CPlayLocalFileObserver() = default;
    // Called on the player's own thread, never inside a lock of the caller.
    virtual void UpdateLocalPlaybackState(StateType state) = 0;
};
} // namespace Medrion
