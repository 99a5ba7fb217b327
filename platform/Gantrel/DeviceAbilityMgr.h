#pragma once
// Device-access layer: what a device type is, process-wide.

#include <Tamber/Singleton.h>

namespace gnt
{
class CDeviceAbilityMgr
{
public:
    // Alarm devices link outputs numbered from 0 by their own capability instead of local and IP outputs.
    bool IsAlarmDevice(unsigned short deviceType) const;

private:
    friend class Tamber::CSingleton<CDeviceAbilityMgr>;
    CDeviceAbilityMgr() = default;
};
} // namespace gnt
