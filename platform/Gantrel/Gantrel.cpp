#include <Gantrel/Gantrel.h>
#include <Gantrel/Sim.h>

#include <Journal/Journal.h>
#include <Journal/SimState.h>

namespace
{
struct State
{
    int initResult = 0;
    bool initialised = false;
    std::optional<gnt::GantrelInitParam> lastInitParam;
};

using Sim = Journal::CSimState<State>;
} // namespace

namespace gnt
{
int GantrelInit(const GantrelInitParam& param)
{
    Journal::Record("GantrelInit", param.language, param.cmsPort, param.amsPort);
    return Sim::With(
        [&param](State& state)
        {
            state.lastInitParam = param;
            state.initialised = state.initResult == 0;
            return state.initResult;
        });
}

void GantrelUnInit()
{
    Journal::Record("GantrelUnInit");
    Sim::Set(&State::initialised, false);
}
} // namespace gnt

namespace GantrelSim
{
void Reset()
{
    Sim::Reset();
}

void SetInitResult(int result)
{
    Sim::Set(&State::initResult, result);
}

bool IsInitialised()
{
    return Sim::Get(&State::initialised);
}

std::optional<gnt::GantrelInitParam> LastInitParam()
{
    return Sim::Get(&State::lastInitParam);
}
} // namespace GantrelSim
