#pragma once

namespace Tessel
{
// The attribute icons; a static build needs them registered before the first item shows one.
void InitMixedTargetResources();
} // namespace Tessel
