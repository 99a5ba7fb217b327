#include <QueltOpenSDKComm/QueltOpenSDKComm.h>
#include <QueltOpenSDKComm/Sim.h>

#include <Journal/Journal.h>

#include <mutex>

namespace
{
struct State
{
    bool failLoad = false;
    bool loaded = false;
    std::optional<std::string> loadFolder;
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

namespace QueltOpenSDKComm
{
bool NetQueltLoadLib(const std::string& folder)
{
    Journal::Record("NetQueltLoadLib", folder);
    std::lock_guard<std::mutex> lock(Mutex());
    State& state = TheState();
    state.loadFolder = folder;
    state.loaded = !state.failLoad;
    return state.loaded;
}

void NetQueltUnloadLib()
{
    Journal::Record("NetQueltUnloadLib");
    std::lock_guard<std::mutex> lock(Mutex());
    TheState().loaded = false;
}
} // namespace QueltOpenSDKComm

namespace QueltSim
{
void Reset()
{
    std::lock_guard<std::mutex> lock(Mutex());
    TheState() = State{};
}

void FailLoad(bool fail)
{
    std::lock_guard<std::mutex> lock(Mutex());
    TheState().failLoad = fail;
}

bool IsLoaded()
{
    std::lock_guard<std::mutex> lock(Mutex());
    return TheState().loaded;
}

std::optional<std::string> LoadFolder()
{
    std::lock_guard<std::mutex> lock(Mutex());
    return TheState().loadFolder;
}
} // namespace QueltSim
