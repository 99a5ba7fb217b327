#pragma once
// Control of the simulated database update (CDBUpdate), for tests only; system code never includes this header.

#include <string>

namespace DovrelSim
{
// The next ImportData calls fail with this reason until ResetDBUpdate.
void FailDBUpdate(const std::string& reason);
void ResetDBUpdate();
} // namespace DovrelSim
