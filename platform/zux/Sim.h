#pragma once
// Control of the portable runtime, for tests only.

namespace ZuxSim
{
// For the calling thread only: ZUX_Sleep returns at once (still journalled) and counts the time asked, from 0
// at each call. A test that switches it on switches it off again before it ends.
void SetInstantSleep(bool instant);
unsigned long long SleptMilliseconds();
// For every thread: ZUX_WaitForSingleObject with a time-out waits at most `ms` before it reports the time-out (the
// journal still records the time-out asked); 0, the default, waits as long as asked. A test that sets it sets 0
// again before it ends.
void SetLongestWait(unsigned int ms);
} // namespace ZuxSim
