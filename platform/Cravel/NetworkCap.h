#pragma once
// Capability library: the network capability of the stream-key check.

#include <Cravel/CapabilityTypes.h>

#include <string>
#include <vector>

namespace Cravel
{
class NetworkCap
{
public:
    explicit NetworkCap(const std::string& description = std::string());

    // Set when the device checks stream keys (it holds one).
    bool bCheckInfo = false;
};
} // namespace Cravel
