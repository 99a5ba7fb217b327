#pragma once
// Control of the simulated network utilities, for tests only. Every NET_UTILS_ call is journalled.

#include <optional>
#include <string>

namespace DaxoUtilsSim
{
enum class Call
{
    Init,
    SetDllLoadPath,
    SetLogToFile,
    Fini,
};

struct LogSetting
{
    int level = 0;
    std::string folder;
    bool autoDelete = false;
};

void Reset();
void Fail(Call call); // the call returns false until Reset or Succeed
void Succeed(Call call);

bool IsInitialised();
std::optional<std::string> DllLoadPath(int kind);
std::optional<LogSetting> LogToFile();
} // namespace DaxoUtilsSim
