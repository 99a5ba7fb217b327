#include <QueltOpenSDKComm/QueltOpenSDKComm.h>
#include <QueltOpenSDKComm/Sim.h>

#include <Journal/Journal.h>
#include <Journal/SimState.h>

namespace
{
struct State
{
    bool failLoad = false;
    bool loaded = false;
    std::optional<std::string> loadFolder;
};

using Sim = Journal::CSimState<State>;
} // namespace

namespace QueltOpenSDKComm
{
bool NetQueltLoadLib(const std::string& folder)
{
    Journal::Record("NetQueltLoadLib", folder);
    return Sim::With(
        [&folder](State& state)
        {
            state.loadFolder = folder;
            state.loaded = !state.failLoad;
            return state.loaded;
        });
}

void NetQueltUnloadLib()
{
    Journal::Record("NetQueltUnloadLib");
    Sim::Set(&State::loaded, false);
}
} // namespace QueltOpenSDKComm

namespace QueltSim
{
void Reset()
{
    Sim::Reset();
}

void FailLoad(bool fail)
{
    Sim::Set(&State::failLoad, fail);
}

bool IsLoaded()
{
    return Sim::Get(&State::loaded);
}

std::optional<std::string> LoadFolder()
{
    return Sim::Get(&State::loadFolder);
}
} // namespace QueltSim
