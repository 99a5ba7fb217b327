#pragma once
// Capability library: the ranges of one behaviour rule.

#include <Cravel/RegionCap.h>

#include <string>

namespace Cravel
{
class RegionExitingCap : public RegionCap
{
public:
    explicit RegionExitingCap(const std::string& description = std::string());
    static bool GetRegionExitingAbility(RegionExitingCap& cap, unsigned int number, int loginID, unsigned int channel);
};
} // namespace Cravel
