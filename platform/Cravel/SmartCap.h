#pragma once
// Capability library: which behaviour rules a channel supports.

#include <Cravel/CapabilityTypes.h>

#include <string>
#include <vector>

namespace Cravel
{
class SmartCap
{
public:
    explicit SmartCap(const std::string& description = std::string());
    // The number given back goes unchanged to the rule page's later queries.
    static bool GetSmartCapAbility(SmartCap& cap, unsigned int& number, int loginID, unsigned int channel);

    bool bSupport = false; // any rule at all
    bool bRegionEntrance = false;
    bool bRegionExiting = false;
    bool bLoitering = false;
    bool bPeopleGathering = false;
    bool bFastMoving = false;
    bool bParking = false;
    bool bUnattendedBaggage = false;
    bool bObjectRemoval = false;
};
} // namespace Cravel
