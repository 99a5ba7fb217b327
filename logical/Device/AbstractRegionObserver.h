#pragma once

#include <PluginAPI/Entity/BaseObserver.h>

namespace tessel
{
// Called by the device layer on its own threads.
class IAbstractRegionObserver : public IBaseObserver
{
public:
    struct Param
    {
        // 0 online, 1 offline, 2 state changed (the region number in iValue), 1000 region removed
        int iState = -1;
        int iValue = 0;
    };

    virtual void UpdateAbstractRegionState(const Param& param) = 0;
    virtual ~IAbstractRegionObserver() = default;
};
} // namespace tessel
