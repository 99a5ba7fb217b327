#pragma once
// Capability library: the kinds of input a channel can take beside its video (e.g. "POS").

#include <Cravel/CapabilityTypes.h>

#include <string>
#include <vector>

namespace Cravel
{
class ChannelInputAbility
{
public:
    explicit ChannelInputAbility(const std::string& description = std::string());
    static bool GetChannelInputAbility(ChannelInputAbility& ability, unsigned int& status, int loginID, int channel,
                                       const std::string& request);

    bool bInputTypePresent = false; // the device lists input kinds at all
    std::vector<std::string> vecInputTypes;
};
} // namespace Cravel
