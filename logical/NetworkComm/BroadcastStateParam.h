#pragma once

#include <cstdint>

namespace tessel
{
// One step of a voice broadcast, as the observers receive it.
struct BroadcastStateParam
{
    enum State : std::int32_t
    {
        STATE_STARTED = 1,
        STATE_STOPPED = 2,
        STATE_DEVICE_ADDED = 3,
        STATE_ADD_FAILED = 4,
        STATE_DEVICE_REMOVED = 5,
        STATE_REMOVE_FAILED = 6
    };

    std::int32_t iState = 0;
    std::int32_t iLoginID = -1;
    std::int32_t iVoiceChannel = -1;
    std::int32_t iHandle = -1;
    std::int32_t iFailed = 0;
    std::int32_t iErrorCode = 0;
};
} // namespace tessel
