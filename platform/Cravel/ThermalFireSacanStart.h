#pragma once
// Capability library: asks a thermal camera to resume its fire-source scan after a fire alarm was handled.

namespace Cravel
{
class ThermalFireSacanStart
{
public:
    // True when the device accepted the command (result 1); false with the last error set and result 0.
    // Journal: "FireSacanStart" (login handle, channel number).
    static bool FireSacanStart(unsigned int& result, int loginHandle, int channelNo);
};
} // namespace Cravel
