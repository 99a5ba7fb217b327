#pragma once

#include <PluginAPI/Entity/BaseObserver.h>

namespace tessel
{
// Called by the device layer on its own threads.
class IAbstractAlarmInputObserver : public IBaseObserver
{
public:
    struct Param
    {
        // 0 online, 1 offline, 2 status report (the three values), 1000 input removed
        int iState = -1;
        int iValue1 = 0;
        int iValue2 = 0;
        int iValue3 = 0;
    };

    virtual void UpdateAbstractAlarmInputState(const Param& param) = 0;
    virtual ~IAbstractAlarmInputObserver() = default;
};
} // namespace tessel
