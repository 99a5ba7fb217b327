#include <DaxoUtils/DaxoUtils.h>
#include <DaxoUtils/Sim.h>

#include <Journal/Journal.h>

#include <map>
#include <mutex>
#include <set>

namespace
{
struct State
{
    std::set<DaxoUtilsSim::Call> failures;
    bool initialised = false;
    std::map<int, std::string> dllLoadPaths;
    std::optional<DaxoUtilsSim::LogSetting> logToFile;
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

bool Fails(const State& state, DaxoUtilsSim::Call call)
{
    return state.failures.count(call) != 0;
}

std::string TextOf(const char* text)
{
    return text != nullptr ? text : "";
}
} // namespace

bool NET_UTILS_Init()
{
    Journal::Record("NET_UTILS_Init");
    std::lock_guard<std::mutex> lock(Mutex());
    State& state = TheState();
    if (Fails(state, DaxoUtilsSim::Call::Init))
    {
        return false;
    }
    state.initialised = true;
    return true;
}

bool NET_UTILS_SetDllLoadPath(int kind, const char* path)
{
    const std::string pathText = TextOf(path);
    Journal::Record("NET_UTILS_SetDllLoadPath", kind, pathText);
    std::lock_guard<std::mutex> lock(Mutex());
    State& state = TheState();
    if (path == nullptr || Fails(state, DaxoUtilsSim::Call::SetDllLoadPath))
    {
        return false;
    }
    state.dllLoadPaths[kind] = pathText;
    return true;
}

bool NET_UTILS_SetLogToFile(int level, const char* folder, bool autoDelete)
{
    const std::string folderText = TextOf(folder);
    Journal::Record("NET_UTILS_SetLogToFile", level, folderText, autoDelete);
    std::lock_guard<std::mutex> lock(Mutex());
    State& state = TheState();
    if (Fails(state, DaxoUtilsSim::Call::SetLogToFile))
    {
        return false;
    }
    state.logToFile = DaxoUtilsSim::LogSetting{level, folderText, autoDelete};
    return true;
}

bool NET_UTILS_Fini()
{
    Journal::Record("NET_UTILS_Fini");
    std::lock_guard<std::mutex> lock(Mutex());
    State& state = TheState();
    if (Fails(state, DaxoUtilsSim::Call::Fini))
    {
        return false;
    }
    state.initialised = false;
    return true;
}

namespace DaxoUtilsSim
{
void Reset()
{
    std::lock_guard<std::mutex> lock(Mutex());
    TheState() = State{};
}

void Fail(Call call)
{
    std::lock_guard<std::mutex> lock(Mutex());
    TheState().failures.insert(call);
}

void Succeed(Call call)
{
    std::lock_guard<std::mutex> lock(Mutex());
    TheState().failures.erase(call);
}

bool IsInitialised()
{
    std::lock_guard<std::mutex> lock(Mutex());
    return TheState().initialised;
}

std::optional<std::string> DllLoadPath(int kind)
{
    std::lock_guard<std::mutex> lock(Mutex());
    const auto& paths = TheState().dllLoadPaths;
    const auto found = paths.find(kind);
    if (found == paths.end())
    {
        return std::nullopt;
    }
    return found->second;
}

std::optional<LogSetting> LogToFile()
{
    std::lock_guard<std::mutex> lock(Mutex());
    return TheState().logToFile;
}
} // namespace DaxoUtilsSim
