#include <DaxoSDK/DaxoSDK.h>
#include <DaxoSDK/Sim.h>

#include <Journal/Journal.h>

#include <cstring>
#include <map>
#include <mutex>

namespace
{
constexpr std::size_t kCheckDevBytes = 2 * 4 + 256;

struct State
{
    std::map<DaxoSim::Call, unsigned int> failures;
    unsigned int lastError = 0;
    bool initialised = false;
    tagDAXO_SDKLOCAL_CFG localConfig{};
    std::optional<tagDAXO_SDKLOCAL_CFG> lastSetLocalConfig;
    std::optional<DaxoSim::LogSetting> logToFile;
    std::optional<unsigned int> connectWaitMs;
    std::optional<unsigned int> connectTryTimes;
    std::optional<unsigned int> networkEnvironment;
    std::map<int, std::vector<unsigned char>> localCfg;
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

// Under the lock: false (with the injected error as last error) when the call is set to fail.
bool Admit(State& state, DaxoSim::Call call)
{
    const auto failure = state.failures.find(call);
    if (failure != state.failures.end())
    {
        state.lastError = failure->second;
        return false;
    }
    state.lastError = 0;
    return true;
}

bool Refuse(State& state, unsigned int error)
{
    state.lastError = error;
    return false;
}
} // namespace

bool DAXO_Init()
{
    Journal::Record("DAXO_Init");
    std::lock_guard<std::mutex> lock(Mutex());
    State& state = TheState();
    if (!Admit(state, DaxoSim::Call::Init))
    {
        return false;
    }
    state.initialised = true;
    return true;
}

bool DAXO_Cleanup()
{
    Journal::Record("DAXO_Cleanup");
    std::lock_guard<std::mutex> lock(Mutex());
    State& state = TheState();
    if (!Admit(state, DaxoSim::Call::Cleanup))
    {
        return false;
    }
    state.initialised = false;
    return true;
}

bool DAXO_GetSDKLocalConfig(tagDAXO_SDKLOCAL_CFG* config)
{
    Journal::Record("DAXO_GetSDKLocalConfig");
    std::lock_guard<std::mutex> lock(Mutex());
    State& state = TheState();
    if (config == nullptr)
    {
        return Refuse(state, DaxoSim::kErrorParameter);
    }
    if (!Admit(state, DaxoSim::Call::GetSDKLocalConfig))
    {
        return false;
    }
    *config = state.localConfig;
    return true;
}

bool DAXO_SetSDKLocalConfig(tagDAXO_SDKLOCAL_CFG* config)
{
    Journal::Record("DAXO_SetSDKLocalConfig");
    std::lock_guard<std::mutex> lock(Mutex());
    State& state = TheState();
    if (config == nullptr)
    {
        return Refuse(state, DaxoSim::kErrorParameter);
    }
    if (!Admit(state, DaxoSim::Call::SetSDKLocalConfig))
    {
        return false;
    }
    state.localConfig = *config;
    state.lastSetLocalConfig = *config;
    return true;
}

bool DAXO_SetLogToFile(int level, const char* folder, bool autoDelete)
{
    const std::string folderText = folder != nullptr ? folder : "";
    Journal::Record("DAXO_SetLogToFile", level, folderText, autoDelete);
    std::lock_guard<std::mutex> lock(Mutex());
    State& state = TheState();
    if (!Admit(state, DaxoSim::Call::SetLogToFile))
    {
        return false;
    }
    state.logToFile = DaxoSim::LogSetting{level, folderText, autoDelete};
    return true;
}

bool DAXO_SetConnectTime(unsigned int waitMs, unsigned int tryTimes)
{
    Journal::Record("DAXO_SetConnectTime", waitMs, tryTimes);
    std::lock_guard<std::mutex> lock(Mutex());
    State& state = TheState();
    if (!Admit(state, DaxoSim::Call::SetConnectTime))
    {
        return false;
    }
    state.connectWaitMs = waitMs;
    state.connectTryTimes = tryTimes;
    return true;
}

bool DAXO_SetNetworkEnvironment(unsigned int env)
{
    Journal::Record("DAXO_SetNetworkEnvironment", env);
    std::lock_guard<std::mutex> lock(Mutex());
    State& state = TheState();
    if (!Admit(state, DaxoSim::Call::SetNetworkEnvironment))
    {
        return false;
    }
    state.networkEnvironment = env;
    return true;
}

bool DAXO_SetSDKLocalCfg(int type, const void* buffer)
{
    Journal::Record("DAXO_SetSDKLocalCfg", type);
    std::lock_guard<std::mutex> lock(Mutex());
    State& state = TheState();
    // Only kinds whose buffer size is known can be read safely.
    if (buffer == nullptr || type != DAXO_SDK_LOCAL_CFG_TYPE_CHECK_DEV)
    {
        return Refuse(state, DaxoSim::kErrorParameter);
    }
    if (!Admit(state, DaxoSim::Call::SetSDKLocalCfg))
    {
        return false;
    }
    const auto* bytes = static_cast<const unsigned char*>(buffer);
    state.localCfg[type].assign(bytes, bytes + kCheckDevBytes);
    return true;
}

unsigned int DAXO_GetLastError()
{
    std::lock_guard<std::mutex> lock(Mutex());
    return TheState().lastError;
}

namespace DaxoSim
{
void Reset()
{
    std::lock_guard<std::mutex> lock(Mutex());
    TheState() = State{};
}

void Fail(Call call, unsigned int error)
{
    std::lock_guard<std::mutex> lock(Mutex());
    TheState().failures[call] = error;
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

void SetLocalConfig(const tagDAXO_SDKLOCAL_CFG& config)
{
    std::lock_guard<std::mutex> lock(Mutex());
    TheState().localConfig = config;
}

tagDAXO_SDKLOCAL_CFG LocalConfig()
{
    std::lock_guard<std::mutex> lock(Mutex());
    return TheState().localConfig;
}

std::optional<tagDAXO_SDKLOCAL_CFG> LastSetLocalConfig()
{
    std::lock_guard<std::mutex> lock(Mutex());
    return TheState().lastSetLocalConfig;
}

std::optional<LogSetting> LogToFile()
{
    std::lock_guard<std::mutex> lock(Mutex());
    return TheState().logToFile;
}

std::optional<unsigned int> ConnectWaitMs()
{
    std::lock_guard<std::mutex> lock(Mutex());
    return TheState().connectWaitMs;
}

std::optional<unsigned int> ConnectTryTimes()
{
    std::lock_guard<std::mutex> lock(Mutex());
    return TheState().connectTryTimes;
}

std::optional<unsigned int> NetworkEnvironment()
{
    std::lock_guard<std::mutex> lock(Mutex());
    return TheState().networkEnvironment;
}

std::vector<unsigned char> LocalCfgBytes(int type)
{
    std::lock_guard<std::mutex> lock(Mutex());
    const auto& localCfg = TheState().localCfg;
    const auto found = localCfg.find(type);
    return found != localCfg.end() ? found->second : std::vector<unsigned char>{};
}
} // namespace DaxoSim
