#pragma once
// Device-access layer: what the layer knows of a device kind from its device type.

#include <Tamber/Singleton.h>

namespace gnt
{
class CDeviceAbilityMgr : public Tamber::CSingleton<CDeviceAbilityMgr>
{
    friend class Tamber::CSingleton<CDeviceAbilityMgr>;

public:
    // Whether devices of this type are alarm devices (their outputs are numbered by the device itself).
    bool IsAlarmDevice(unsigned short deviceType) const;
    // Devices that take no recording linkage of their own.
    bool IsDecoderDevice(unsigned short deviceType) const;
    bool IsMatrixDecDev(unsigned short deviceType) const;
    bool IsTranscoderDevice(unsigned short deviceType) const;

private:
    CDeviceAbilityMgr() = default;
    ~CDeviceAbilityMgr() = default;
};
} // namespace gnt
