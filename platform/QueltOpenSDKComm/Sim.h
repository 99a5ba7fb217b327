#pragma once
// Control of the simulated cloud SDK loader, for tests only.
// Journal: "NetQueltLoadLib" (folder), "NetQueltUnloadLib".

#include <optional>
#include <string>

namespace QueltSim
{
void Reset();
void FailLoad(bool fail = true);

bool IsLoaded();
std::optional<std::string> LoadFolder(); // folder of the last load attempt
} // namespace QueltSim
