#pragma once
// The face check-in module's pictures, registered once on first use.

namespace Tessel
{
void InitFaceCheckInResources();
} // namespace Tessel
