#pragma once
// Capability library: one channel of a vehicle search.

#include <string>

namespace Cravel
{
class VehicleChannel
{
public:
    explicit VehicleChannel(const std::string& description = std::string());

    int iReserved = 0;
    int iChannel = 0;
};
} // namespace Cravel
