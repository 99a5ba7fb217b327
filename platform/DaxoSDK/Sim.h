#pragma once
// Control of the simulated device network library, for tests and the device-manager plug-in only.
// Every DAXO_ call but DAXO_GetLastError is written to the call journal under its own name.

#include <DaxoSDK/DaxoSDK.h>

#include <optional>
#include <string>
#include <vector>

namespace DaxoSim
{
enum class Call
{
    Init,
    Cleanup,
    GetSDKLocalConfig,
    SetSDKLocalConfig,
    SetLogToFile,
    SetConnectTime,
    SetNetworkEnvironment,
    SetSDKLocalCfg,
};

constexpr unsigned int kErrorRefused = 1;    // default code of an injected refusal
constexpr unsigned int kErrorParameter = 17; // null buffer or unknown local setting kind

struct LogSetting
{
    int level = 0;
    std::string folder;
    bool autoDelete = false;
};

// Back to defaults: every call succeeds, zeroed local configuration, nothing recorded.
void Reset();

// From now on `call` returns false and sets the last error to `error` (until Reset or Succeed).
void Fail(Call call, unsigned int error = kErrorRefused);
void Succeed(Call call);

bool IsInitialised(); // DAXO_Init succeeded and no DAXO_Cleanup since

// What DAXO_GetSDKLocalConfig returns; a successful DAXO_SetSDKLocalConfig replaces it.
void SetLocalConfig(const tagDAXO_SDKLOCAL_CFG& config);
tagDAXO_SDKLOCAL_CFG LocalConfig();
// The record of the last successful DAXO_SetSDKLocalConfig, if any.
std::optional<tagDAXO_SDKLOCAL_CFG> LastSetLocalConfig();

std::optional<LogSetting> LogToFile();
std::optional<unsigned int> ConnectWaitMs();
std::optional<unsigned int> ConnectTryTimes();
std::optional<unsigned int> NetworkEnvironment();
// Bytes last set for a local setting kind (empty when never set).
std::vector<unsigned char> LocalCfgBytes(int type);
} // namespace DaxoSim
