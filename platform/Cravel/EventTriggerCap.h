#pragma once
// Capability library: the linkage of a rule (no field is read).

#include <Cravel/CapabilityTypes.h>

#include <string>
#include <vector>

namespace Cravel
{
class EventTriggerCap
{
public:
    explicit EventTriggerCap(const std::string& description = std::string());
    static bool GetEventTriggerCapAbility(EventTriggerCap& cap, unsigned int number, int loginID, unsigned int channel);

    bool bValid = false;
};
} // namespace Cravel
