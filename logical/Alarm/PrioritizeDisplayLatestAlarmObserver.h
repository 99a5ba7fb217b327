#pragma once
// What the latest-alarm centre tells its observer (the alarm pop-up window), on the notify loop.

#include <PluginAPI/Entity/BaseObserver.h>

#include <cstdint>

namespace tessel
{
class CPrioritizeDisplayLatestAlarmObserver : public IBaseObserver
{
public:
    struct Param
    {
        std::int32_t iKind = 0; // 0: show the key
        std::uint32_t uiKey = 0;
    };

    virtual void UpdateState(const Param& param) = 0;

protected:
    ~CPrioritizeDisplayLatestAlarmObserver() = default;
};
} // namespace tessel
