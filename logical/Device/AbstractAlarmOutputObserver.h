#pragma once

#include <PluginAPI/Entity/BaseObserver.h>

namespace tessel
{
// Called by the device layer on its own threads.
class IAbstractAlarmOutputObserver : public IBaseObserver
{
public:
    struct Param
    {
        // 1 online, 2 offline, 3 name source changed, 4 and 5 passed on to the node's observers, 1000 output removed
        int iState = -1;
    };

    virtual void UpdateAlarmOutputState(const Param& param) = 0;
    virtual ~IAbstractAlarmOutputObserver() = default;
};
} // namespace tessel
