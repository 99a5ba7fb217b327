#pragma once
// Capability library: a stream-key check: a token and the digest of the token followed by the key.

#include <Cravel/CapabilityTypes.h>

#include <string>
#include <vector>

namespace Cravel
{
class CheckInfoCfg
{
public:
    explicit CheckInfoCfg(const std::string& description = std::string());

    std::string strToken;
    std::string strDigest; // lower-case hexadecimal SHA-256
};
} // namespace Cravel
