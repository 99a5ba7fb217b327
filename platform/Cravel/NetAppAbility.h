#pragma once
// Capability library: the network applications of a device, among them the stream statistics of its channels.

#include <Cravel/CapabilityTypes.h>

#include <string>

namespace Cravel
{
class NetAppAbility
{
public:
    explicit NetAppAbility(const std::string& description = std::string());
    // `request` narrows the description asked for; empty asks for all of it.
    static bool GetNetAppAbility(NetAppAbility& ability, unsigned int& status, int loginID, const std::string& request);

    bool bValid = false;          // the device describes its network applications
    bool bSupportBitrate = false; // its channels report their total bitrate
};
} // namespace Cravel
