#pragma once
// Capability library: what one channel adds to its device's basic capability.

#include <Cravel/CapabilityTypes.h>

#include <string>

namespace Cravel
{
class DynChannelAbility
{
public:
    explicit DynChannelAbility(const std::string& description = std::string());
    static bool GetDynChannelAbility(DynChannelAbility& ability, unsigned int& status, int loginID, int channel);
    // The cached 3D PTZ answer of a channel by serial number, software version and channel; false when none.
    static bool GetIsSupper3DPTZAbilityWithChannel(bool& support, const std::string& serial,
                                                   const std::string& softwareVersion, int channel);
    static void SaveIsSupper3DPTZAbilityWithChannel(bool support, const std::string& serial,
                                                    const std::string& softwareVersion, int channel);

    bool bSupport3DPTZ = false;
};
} // namespace Cravel
