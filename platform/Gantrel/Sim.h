#pragma once
// Control of the simulated device-access layer, for tests only.
// Journal: "GantrelInit" (language, cmsPort, amsPort), "GantrelUnInit".

#include <Gantrel/Gantrel.h>

#include <optional>

namespace GantrelSim
{
void Reset();
void SetInitResult(int result); // what GantrelInit returns (0 by default; non-zero leaves it down)

bool IsInitialised();
std::optional<gnt::GantrelInitParam> LastInitParam();
} // namespace GantrelSim
