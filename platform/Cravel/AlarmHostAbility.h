#pragma once
// Capability library: the zones of an alarm panel.

#include <Cravel/CapabilityTypes.h>

#include <string>
#include <vector>

namespace Cravel
{
struct ZoneTypeOption
{
    bool bSupport = false;
    std::vector<std::string> vecZoneTypes; // in the device's order
};

class AlarmHostAbility
{
public:
    explicit AlarmHostAbility(const std::string& description = std::string());
    static bool GetAlarmHostAbility(AlarmHostAbility& ability, unsigned int& status, int loginID);

    bool bValid = false;
    ZoneTypeOption stZoneType;
    std::vector<int> vecHelpCallZones;
    std::vector<int> vecConsultZones;
};
} // namespace Cravel
