#pragma once
// Host name resolution.

#include <string>
#include <vector>

namespace Tamber
{
namespace NetDriveUtil
{
// The IPv4 and IPv6 addresses of a host name (or of a numeric address, itself), as texts in the order
// the resolver gives them, without repeats; empty when it cannot be resolved.
std::vector<std::string> GetAddressByName(const std::string& host);
} // namespace NetDriveUtil
} // namespace Tamber
