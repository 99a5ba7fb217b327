#pragma once
// Capability library: the PTZ head of a channel and the rules its lock covers.

#include <Cravel/CapabilityTypes.h>

#include <string>
#include <vector>

namespace Cravel
{
struct PTZLock
{
    bool bSupport = false;
    std::vector<std::string> vecRuleWords;
};

class PTZAbility
{
public:
    explicit PTZAbility(const std::string& description = std::string());
    static bool GetPTZAbility(PTZAbility& ability, unsigned int& number, int loginID, int channel);

    bool bValid = false;
    PTZLock stPTZLock;
};
} // namespace Cravel
