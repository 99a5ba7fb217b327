#pragma once
// Control of the simulated network utilities, for tests only. Every NET_UTILS_ and NET_HTTPCLIENT_ call is
// journalled (the HTTP client's values never, only the handle, the parameter type and the URL). The HTTP
// client speaks HTTP for real; tests give it a server of their own on loopback.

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
    HttpCreate,
    HttpSetParam,
    HttpExchange,
    HttpDestroy,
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
// Handles of the HTTP client not destroyed yet.
int OpenHttpHandles();
} // namespace DaxoUtilsSim
