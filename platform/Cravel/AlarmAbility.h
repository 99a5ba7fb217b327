#pragma once
// Capability library: the alarm inputs of a channel.

#include <Cravel/CapabilityTypes.h>

#include <string>
#include <vector>

namespace Cravel
{
class AlarmAbility
{
public:
    explicit AlarmAbility(const std::string& description = std::string());
    static bool GetAlarmAbility(AlarmAbility& ability, unsigned int& status, int loginID, unsigned int channel);

    bool bPIR = false;
    bool bValid = false;
    bool bSchedule = false;
    int iSegmentsPerDay = 0;
};
} // namespace Cravel
