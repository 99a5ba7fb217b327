#pragma once
// Capability library: what every behaviour-rule record holds.

#include <Cravel/CapabilityTypes.h>

#include <string>
#include <vector>

namespace Cravel
{
// The value range is the sensitivity, or the rate of people gathering.
struct RegionCap
{
    bool bSupport = false;
    ValueRange stValue;
    ValueRange stTimeThreshold;
    int iRegionCount = 0; // at most 8
    bool bPTZ = false;
};
} // namespace Cravel
