#pragma once
// What a search object reports, on one of the library's threads.

#include <Rekmo/CameraRecord.h>

namespace Rekmo
{
class CSearchObserver
{
public:
    enum StateType : int
    {
        SEARCH_STARTED = 0,
        SEARCH_INTERRUPTED = 1,
        SEARCH_FAILED = 2,
        SEARCH_SUCCEEDED = 3,
        // 4 to 11 are the library's own progress notices.
        SEARCH_CLOUD_PLAY_NOTICE_1 = 12,
        SEARCH_CLOUD_PLAY_NOTICE_2 = 13,
        SEARCH_CLOUD_PLAY_NOTICE_3 = 14,
    };

    struct Param
    {
        int iState = SEARCH_STARTED;
        CameraRecord stCamera; // the searched camera
        int iErrorModule = 0;
        int iErrorCode = 0;
    };

    virtual ~CSearchObserver() = default;
    virtual void UpdateSearchState(const Param& param) = 0;
};
} // namespace Rekmo
