#pragma once
// What the alarm picture downloader tells its observers, on the notify loop's thread.

#include <PluginAPI/Entity/BaseObserver.h>

#include <cstdint>
#include <string>

namespace tessel
{
class CAlarmImageDownloaderObserver : public IBaseObserver
{
public:
    enum State : std::int32_t
    {
        STATE_STARTED = 0,
        STATE_PICTURE_DONE = 1,
        STATE_PICTURE_FAILED = 2,
        STATE_FINISHED = 3
    };

    struct Param
    {
        State eState = STATE_STARTED;
        int iErrorModule = 0; // the base library's last error of a failure, 0 and 0 otherwise
        int iErrorCode = 0;
        std::string strUrl;
    };

    virtual void UpdateAlarmImageDownloaderState(const Param& param) = 0;

protected:
    ~CAlarmImageDownloaderObserver() = default;
};
} // namespace tessel
