#pragma once
// The times of an embedder's instant playback (an alarm's record window); supplied by whoever owns the play
// window, which may give none.

#include <cstdint>

class CLiveViewPlaybackPlugin
{
public:
    virtual ~CLiveViewPlaybackPlugin() = default;
    // Seconds since the epoch.
    virtual std::int64_t GetPlaybackStartTime() = 0;
    virtual std::int64_t GetPlaybackEndTime() = 0;
    virtual std::int64_t GetPlaybackEventTime() = 0;
};
