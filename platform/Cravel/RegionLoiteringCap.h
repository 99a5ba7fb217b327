#pragma once
// Capability library: the ranges of one behaviour rule.

#include <Cravel/RegionCap.h>

#include <string>

namespace Cravel
{
class RegionLoiteringCap : public RegionCap
{
public:
    explicit RegionLoiteringCap(const std::string& description = std::string());
    static bool GetRegionLoiteringAbility(RegionLoiteringCap& cap, unsigned int number, int loginID,
                                          unsigned int channel);
};
} // namespace Cravel
