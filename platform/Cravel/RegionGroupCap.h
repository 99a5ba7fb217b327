#pragma once
// Capability library: the ranges of one behaviour rule.

#include <Cravel/RegionCap.h>

#include <string>

namespace Cravel
{
class RegionGroupCap : public RegionCap
{
public:
    explicit RegionGroupCap(const std::string& description = std::string());
    static bool GetRegionGroupAbility(RegionGroupCap& cap, unsigned int number, int loginID, unsigned int channel);
};
} // namespace Cravel
