/*
 * Simulates start and stop of the library: both calls are journalled and set one flag in the
 * locked state, which MedrionSim reads back or makes the start refuse.
 */
#include <Medrion/Medrion.h>
#include <Medrion/Sim.h>

#include <Journal/Journal.h>
#include <Journal/SimState.h>

namespace
{
struct State
{
    bool failInit = false;
    bool initialised = false;
};

using Sim = Journal::CSimState<State>;
} // namespace

namespace Medrion
{
bool InitMedrion()
{
    Journal::Record("InitMedrion");
    return Sim::With(
        [](State& state)
        {
            // A forced failure also clears the flag left by an earlier successful start.
            state.initialised = !state.failInit;
            return state.initialised;
        });
}

const char* MedrionLibVersion()
{
    return "Medrion 1.0.0 simulation (Linux x86_64)";
}

void UninitMedrion()
{
    Journal::Record("UninitMedrion");
    Sim::Set(&State::initialised, false);
}
} // namespace Medrion

namespace MedrionSim
{
void Reset()
{
    Sim::Reset();
}

void FailInit(bool fail)
{
    Sim::Set(&State::failInit, fail);
}

bool IsInitialised()
{
    return Sim::Get(&State::initialised);
}
} // namespace MedrionSim
