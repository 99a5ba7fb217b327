#include <DaxoUtils/DaxoUtils.h>
#include <DaxoUtils/Sim.h>

#include <Journal/Journal.h>
#include <Journal/SimState.h>

#include <algorithm>
#include <map>
#include <set>

namespace
{
struct State
{
    std::set<DaxoUtilsSim::Call> failures;
    std::map<DaxoUtilsSim::Call, int> failureCodes; // of the failures told with a code
    bool initialised = false;
    std::map<int, std::string> dllLoadPaths;
    std::optional<DaxoUtilsSim::LogSetting> logToFile;
    std::string trustedSmtpPem;
    std::string trustedHttpsPem;
    unsigned int httpWaitPercent = 100;
};

using Sim = Journal::CSimState<State>;

// The call fails while it is told to; otherwise apply runs on the state and the call succeeds.
template <typename Apply> bool Run(DaxoUtilsSim::Call call, Apply apply)
{
    return Sim::With(
        [call, &apply](State& state)
        {
            if (state.failures.count(call) != 0)
            {
                return false;
            }
            apply(state);
            return true;
        });
}

std::string TextOf(const char* text)
{
    return text != nullptr ? text : "";
}
} // namespace

thread_local int t_lastError = NET_UTILS_NOERROR;

void DaxoUtilsSetLastError(int code)
{
    t_lastError = code;
}

std::string DaxoUtilsSmtpTrustedPem()
{
    return Sim::Get(&State::trustedSmtpPem);
}

std::string DaxoUtilsHttpsTrustedPem()
{
    return Sim::Get(&State::trustedHttpsPem);
}

unsigned int DaxoUtilsHttpWaitPercent()
{
    return Sim::Get(&State::httpWaitPercent);
}

int NET_UTILS_GetLastError()
{
    return t_lastError;
}

bool DaxoUtilsHttpFails(DaxoUtilsSim::Call call)
{
    return Sim::With([call](State& state) { return state.failures.count(call) != 0; });
}

int DaxoUtilsFailureCode(DaxoUtilsSim::Call call, int otherwise)
{
    return Sim::With(
        [call, otherwise](State& state)
        {
            const auto found = state.failureCodes.find(call);
            return found == state.failureCodes.end() ? otherwise : found->second;
        });
}

bool NET_UTILS_Init()
{
    Journal::Record("NET_UTILS_Init");
    return Run(DaxoUtilsSim::Call::Init, [](State& state) { state.initialised = true; });
}

bool NET_UTILS_SetDllLoadPath(int kind, const char* path)
{
    const std::string pathText = TextOf(path);
    Journal::Record("NET_UTILS_SetDllLoadPath", kind, pathText);
    return path != nullptr && Run(DaxoUtilsSim::Call::SetDllLoadPath,
                                  [kind, &pathText](State& state) { state.dllLoadPaths[kind] = pathText; });
}

bool NET_UTILS_SetLogToFile(int level, const char* folder, bool autoDelete)
{
    const std::string folderText = TextOf(folder);
    Journal::Record("NET_UTILS_SetLogToFile", level, folderText, autoDelete);
    const DaxoUtilsSim::LogSetting setting{level, folderText, autoDelete};
    return Run(DaxoUtilsSim::Call::SetLogToFile, [&setting](State& state) { state.logToFile = setting; });
}

bool NET_UTILS_Fini()
{
    Journal::Record("NET_UTILS_Fini");
    return Run(DaxoUtilsSim::Call::Fini, [](State& state) { state.initialised = false; });
}

namespace DaxoUtilsSim
{
namespace details
{
void ResetDevicePackages();
}

void Reset()
{
    Sim::Reset();
    details::ResetDevicePackages();
}

void Fail(Call call)
{
    Sim::With(
        [call](State& state)
        {
            state.failures.insert(call);
            state.failureCodes.erase(call);
        });
}

void Fail(Call call, int code)
{
    Sim::With(
        [call, code](State& state)
        {
            state.failures.insert(call);
            state.failureCodes[call] = code;
        });
}

void Succeed(Call call)
{
    Sim::With(
        [call](State& state)
        {
            state.failures.erase(call);
            state.failureCodes.erase(call);
        });
}

bool IsInitialised()
{
    return Sim::Get(&State::initialised);
}

std::optional<std::string> DllLoadPath(int kind)
{
    return Sim::With(
        [kind](State& state) -> std::optional<std::string>
        {
            const auto found = state.dllLoadPaths.find(kind);
            if (found == state.dllLoadPaths.end())
            {
                return std::nullopt;
            }
            return found->second;
        });
}

std::optional<LogSetting> LogToFile()
{
    return Sim::Get(&State::logToFile);
}

void TrustSmtpCertificates(const std::string& pem)
{
    Sim::Set(&State::trustedSmtpPem, pem);
}

void TrustHttpsCertificates(const std::string& pem)
{
    Sim::Set(&State::trustedHttpsPem, pem);
}

void ScaleHttpWaits(unsigned int percent)
{
    Sim::Set(&State::httpWaitPercent, std::max(percent, 1u));
}
} // namespace DaxoUtilsSim
