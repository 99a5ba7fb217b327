#pragma once
// Control of the simulated multimedia library, for tests only.
// Journal: "InitMedrion", "UninitMedrion".

namespace MedrionSim
{
void Reset();
void FailInit(bool fail = true);

bool IsInitialised();
} // namespace MedrionSim
