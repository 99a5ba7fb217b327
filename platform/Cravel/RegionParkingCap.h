#pragma once
// Capability library: the ranges of one behaviour rule.

#include <Cravel/RegionCap.h>

#include <string>

namespace Cravel
{
class RegionParkingCap : public RegionCap
{
public:
    explicit RegionParkingCap(const std::string& description = std::string());
    static bool GetRegionParkingAbility(RegionParkingCap& cap, unsigned int number, int loginID, unsigned int channel);
};
} // namespace Cravel
