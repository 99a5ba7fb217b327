#pragma once
// Capability library: the ranges of one behaviour rule.

#include <Cravel/RegionCap.h>

#include <string>

namespace Cravel
{
class RegionUnBaggageCap : public RegionCap
{
public:
    explicit RegionUnBaggageCap(const std::string& description = std::string());
    static bool GetRegionUnBaggageAbility(RegionUnBaggageCap& cap, unsigned int number, int loginID,
                                          unsigned int channel);
};
} // namespace Cravel
