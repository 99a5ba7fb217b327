#pragma once

#include <PluginAPI/Entity/BaseObserver.h>

namespace tessel
{
// Called by the device layer on its own threads.
class IAbstractChannelObserver : public IBaseObserver
{
public:
    struct Param
    {
        // 0 enabled, 1 disabled, 2 online, 3 offline, 4 picture changed, 5 other, 1000 channel removed
        int iState = -1;
    };

    virtual void UpdateChannelState(const Param& param) = 0;
    virtual ~IAbstractChannelObserver() = default;
};
} // namespace tessel
