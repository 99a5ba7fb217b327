#pragma once
// Capability library: what a device answers to a configuration it was sent.

#include <Cravel/CapabilityTypes.h>

#include <string>
#include <vector>

namespace Cravel
{
class ResponseStatus
{
public:
    explicit ResponseStatus(const std::string& description = std::string());

    int iStatusCode = 0; // 1 OK
    std::string strStatusString;
};
} // namespace Cravel
