#pragma once
// Capability library: the ranges of one behaviour rule.

#include <Cravel/RegionCap.h>

#include <string>

namespace Cravel
{
class RegionRapidCap : public RegionCap
{
public:
    explicit RegionRapidCap(const std::string& description = std::string());
    static bool GetRegionRapidAbility(RegionRapidCap& cap, unsigned int number, int loginID, unsigned int channel);
};
} // namespace Cravel
