#pragma once
// Capability library: whether a channel plays the auxiliary wide-angle (Kestrova) view.

#include <Cravel/CapabilityTypes.h>

#include <string>
#include <vector>

namespace Cravel
{
class ChannelInfoAbility
{
public:
    explicit ChannelInfoAbility(const std::string& description = std::string());
    static bool GetChannelInfoAbility(ChannelInfoAbility& ability, unsigned int& status, int loginID, int channel,
                                      const std::string& request = std::string());

    bool bKestrova = false;
};
} // namespace Cravel
