#pragma once
// The simulated library's world, which Sim.h fills. Internal.

#include <map>
#include <string>

namespace Dovrel::Internal
{
struct SimWorld
{
    std::map<std::string, std::string> failures; // call name to reason
    bool canUpdate = false;
};

// True, with the reason, when the control header made this call fail.
bool PlannedFailure(const std::string& call, std::string& reason);
bool CanUpdate();
} // namespace Dovrel::Internal
