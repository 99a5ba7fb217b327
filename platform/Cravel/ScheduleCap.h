#pragma once
// Capability library: the arming schedule of a rule.

#include <Cravel/CapabilityTypes.h>

#include <string>
#include <vector>

namespace Cravel
{
class ScheduleCap
{
public:
    explicit ScheduleCap(const std::string& description = std::string());
    static bool GetScheduleCapAbility(ScheduleCap& cap, int ruleCode, unsigned int number, int loginID,
                                      unsigned int channel);

    // 8 when the count flag is clear or the count is 0.
    int GetSegmentsPerDay() const { return bSegmentCount && iSegmentCount != 0 ? iSegmentCount : 8; }

    bool bValid = false;
    bool bSegmentCount = false;
    int iSegmentCount = 0;
};
} // namespace Cravel
