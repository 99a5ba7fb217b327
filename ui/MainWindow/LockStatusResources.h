#pragma once

namespace Tessel
{
// Registers the pictures of the status labels and the screen lock, once.
void InitLockStatusResources();
} // namespace Tessel
