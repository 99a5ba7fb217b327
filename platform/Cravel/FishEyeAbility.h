#pragma once
// Capability library: whether a channel is a fish-eye lens.

#include <Cravel/CapabilityTypes.h>

#include <string>

namespace Cravel
{
class FishEyeAbility
{
public:
    explicit FishEyeAbility(const std::string& description = std::string());
    static bool GetFishEyeAbility(FishEyeAbility& ability, unsigned int& status, int loginID, int channel,
                                  const std::string& request);

    bool bFishEye = false;
};
} // namespace Cravel
