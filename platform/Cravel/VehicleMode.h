#pragma once
// Capability library: one filter of a vehicle search.

#include <string>

namespace Cravel
{
class VehicleMode
{
public:
    VehicleMode() = default;

    std::string strPlate; // UTF-8
    int iBrand = -1;
    std::string strColor;
    std::string strModel;
};
} // namespace Cravel
