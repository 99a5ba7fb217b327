#pragma once
// The demo site's local network as the discovery library sees it: every device of the site announces itself,
// added to the client or not, and a network change moves the device in the device world too.

#include "plugins/SimDevicePlugin/SimSiteSeed.h"

#include <vector>

namespace SimDevice
{
// The discovery network of the site's devices (replacing what was there), the moved hook, and the resolve
// entries of the site's IP server (192.0.2.9) and dynamic DNS service (192.0.2.8) for the spare camera.
void SeedDiscovery(const std::vector<SeedDevice>& site);
// A camera or encoder answers the IP-parameter read with its own channels as local channels, so that a
// recorder's add dialog lists them; recorders keep theirs.
void GiveOwnChannelRecord(DaxoSim::Device& device);
} // namespace SimDevice
