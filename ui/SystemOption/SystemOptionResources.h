#pragma once

namespace Tessel
{
// Makes the module's pictures reachable; safe to call again.
void InitSystemOptionResources();
} // namespace Tessel
