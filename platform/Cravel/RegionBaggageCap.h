#pragma once
// Capability library: the ranges of one behaviour rule.

#include <Cravel/RegionCap.h>

#include <string>

namespace Cravel
{
class RegionBaggageCap : public RegionCap
{
public:
    explicit RegionBaggageCap(const std::string& description = std::string());
    static bool GetRegionBaggageAbility(RegionBaggageCap& cap, unsigned int number, int loginID, unsigned int channel);
};
} // namespace Cravel
