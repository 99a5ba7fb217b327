#pragma once
// The demo site's local network as the discovery library sees it: every device of the site announces itself,
// added to the client or not, and a network change moves the device in the device world too.

#include "plugins/SimDevicePlugin/SimSiteSeed.h"

#include <vector>

namespace SimDevice
{
// The discovery network of the site's devices (replacing what was there) and the moved hook.
void SeedDiscovery(const std::vector<SeedDevice>& site);
// A camera or encoder answers the IP-parameter read with its own channels as local channels, so that a
// recorder's add dialog lists them; recorders keep theirs.
void GiveOwnChannelRecord(DaxoSim::Device& device);
} // namespace SimDevice
