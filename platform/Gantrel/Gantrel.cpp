#include <Gantrel/Gantrel.h>
#include <Gantrel/Sim.h>

#include <Journal/Journal.h>

#include <mutex>

namespace
{
struct State
{
    int initResult = 0;
    bool initialised = false;
    std::optional<gnt::GantrelInitParam> lastInitParam;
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

namespace gnt
{
int GantrelInit(const GantrelInitParam& param)
{
    Journal::Record("GantrelInit", param.language, param.cmsPort, param.amsPort);
    std::lock_guard<std::mutex> lock(Mutex());
    State& state = TheState();
    state.lastInitParam = param;
    state.initialised = state.initResult == 0;
    return state.initResult;
}

void GantrelUnInit()
{
    Journal::Record("GantrelUnInit");
    std::lock_guard<std::mutex> lock(Mutex());
    TheState().initialised = false;
}
} // namespace gnt

namespace GantrelSim
{
void Reset()
{
    std::lock_guard<std::mutex> lock(Mutex());
    TheState() = State{};
}

void SetInitResult(int result)
{
    std::lock_guard<std::mutex> lock(Mutex());
    TheState().initResult = result;
}

bool IsInitialised()
{
    std::lock_guard<std::mutex> lock(Mutex());
    return TheState().initialised;
}

std::optional<gnt::GantrelInitParam> LastInitParam()
{
    std::lock_guard<std::mutex> lock(Mutex());
    return TheState().lastInitParam;
}
} // namespace GantrelSim
