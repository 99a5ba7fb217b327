#pragma once
// Control of the portable runtime, for tests only.

namespace ZuxSim
{
// For the calling thread only: ZUX_Sleep returns at once (still journalled) and counts the time asked, from 0
// at each call. A test that switches it on switches it off again before it ends.
void SetInstantSleep(bool instant);
unsigned long long SleptMilliseconds();
} // namespace ZuxSim
