#include <Medrion/Medrion.h>
#include <Medrion/Sim.h>

#include <Journal/Journal.h>

#include <mutex>

namespace
{
struct State
{
    bool failInit = false;
    bool initialised = false;
};

std::mutex& Mutex()
{
    static std::mutex mutex;
    return mutex;
}

State& TheState()
{
    static State state;
    return state;
}
} // namespace

namespace Medrion
{
bool InitMedrion()
{
    Journal::Record("InitMedrion");
    std::lock_guard<std::mutex> lock(Mutex());
    State& state = TheState();
    state.initialised = !state.failInit;
    return state.initialised;
}

void UninitMedrion()
{
    Journal::Record("UninitMedrion");
    std::lock_guard<std::mutex> lock(Mutex());
    TheState().initialised = false;
}
} // namespace Medrion

namespace MedrionSim
{
void Reset()
{
    std::lock_guard<std::mutex> lock(Mutex());
    TheState() = State{};
}

void FailInit(bool fail)
{
    std::lock_guard<std::mutex> lock(Mutex());
    TheState().failInit = fail;
}

bool IsInitialised()
{
    std::lock_guard<std::mutex> lock(Mutex());
    return TheState().initialised;
}
} // namespace MedrionSim
