#pragma once

namespace Tessel
{
// The page's artwork and the module's icons; a static build needs them registered before the first use.
void InitMixedTargetPageResources();
} // namespace Tessel
