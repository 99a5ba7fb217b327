#pragma once

#include <PluginAPI/Entity/BaseObserver.h>

namespace tessel
{
class ISystemConfigObserver : public IBaseObserver
{
public:
    struct Param
    {
        // 0 display scale, 1 COM joystick, 2 toolbar, 3 flip alarm picture, 4 device auto upgrade or
        // upgrade server port
        int iType = -1;
    };

    // Runs on the notification thread.
    virtual void UpdateSystemConfigState(const Param& param) = 0;
    virtual ~ISystemConfigObserver() = default;
};
} // namespace tessel
