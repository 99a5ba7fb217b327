#pragma once
// Device-access layer: what a device type can do.

namespace gnt
{
class CDeviceAbilityMgr
{
public:
    // Whether devices of this type are alarm devices, whose alarm outputs the capability library lists.
    static bool IsAlarmDevice(unsigned short deviceType);
};
} // namespace gnt
