#pragma once

#include <PluginAPI/Entity/BaseObserver.h>

namespace tessel
{
// Called by the device layer on its own threads.
class IACSDoorObserver : public IBaseObserver
{
public:
    struct Param
    {
        // 1 online, 2 offline, 3 name changed, 1000 door removed
        int iState = -1;
    };

    virtual void UpdateACSDoorState(const Param& param) = 0;
    virtual ~IACSDoorObserver() = default;
};
} // namespace tessel
