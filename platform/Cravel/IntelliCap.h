#pragma once
// Capability library: the device's intelligent search capability.

#include <Cravel/CapabilityTypes.h>

#include <string>
#include <vector>

namespace Cravel
{
class IntelliCap
{
public:
    explicit IntelliCap(const std::string& description = std::string());

    bool bEventType = false;
    std::vector<std::string> vecEventTypes;
    bool bMultiChannelVehicleSearch = false;
};
} // namespace Cravel
