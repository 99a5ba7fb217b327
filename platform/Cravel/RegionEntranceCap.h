#pragma once
// Capability library: the ranges of one behaviour rule.

#include <Cravel/RegionCap.h>

#include <string>

namespace Cravel
{
class RegionEntranceCap : public RegionCap
{
public:
    explicit RegionEntranceCap(const std::string& description = std::string());
    static bool GetRegionEntranceAbility(RegionEntranceCap& cap, unsigned int number, int loginID,
                                         unsigned int channel);
};
} // namespace Cravel
