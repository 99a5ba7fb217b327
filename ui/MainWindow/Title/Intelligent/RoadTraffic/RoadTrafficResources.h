#pragma once
// The road traffic page's pictures, registered once from the static library.

namespace Tessel
{
void InitRoadTrafficResources();
} // namespace Tessel
