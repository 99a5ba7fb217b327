#pragma once
// The heat map page's pictures, registered once from the static library.

namespace Tessel
{
void InitHeatMapResources();
} // namespace Tessel
