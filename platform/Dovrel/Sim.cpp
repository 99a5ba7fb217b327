#include <Dovrel/Sim.h>
#include <Dovrel/SimState.h>

#include <Journal/SimState.h>

namespace DovrelSim
{
using State = Journal::CSimState<Dovrel::Internal::SimWorld>;

void Reset()
{
    State::Reset();
}

void FailCall(const std::string& call, const std::string& reason)
{
    State::With([&](Dovrel::Internal::SimWorld& world) { world.failures[call] = reason; });
}

void SetCanUpdate(bool canUpdate)
{
    State::Set(&Dovrel::Internal::SimWorld::canUpdate, canUpdate);
}
} // namespace DovrelSim

namespace Dovrel::Internal
{
bool PlannedFailure(const std::string& call, std::string& reason)
{
    return Journal::CSimState<SimWorld>::With(
        [&](SimWorld& world)
        {
            const auto found = world.failures.find(call);
            if (found == world.failures.end())
            {
                return false;
            }
            reason = found->second;
            return true;
        });
}

bool CanUpdate()
{
    return Journal::CSimState<SimWorld>::Get(&SimWorld::canUpdate);
}
} // namespace Dovrel::Internal
