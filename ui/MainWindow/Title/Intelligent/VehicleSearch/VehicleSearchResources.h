#pragma once
// The vehicle search module's pictures, registered once on first use.

namespace Tessel
{
void InitVehicleSearchResources();
} // namespace Tessel
