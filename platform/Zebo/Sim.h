#pragma once
// Control of the simulated access-control gateway, for tests only.
// Journal: "Zebo_SetExceptionCallBack" (1/0 callback set, 1/0 user data set), "Zebo_DoControl" (target text, object
// number, object kind, action).

#include <Zebo/Zebo.h>

#include <string>
#include <vector>

namespace ZeboSim
{
void Reset();

Zebo::ExceptionCallBack CurrentCallBack();
void* CurrentUser();

// Calls the registered callback on the calling thread with its user data; false when none is set.
bool RaiseException(int source, unsigned int type, long userID, long handle);

// One control command as the gateway received it; the target is the text up to its first zero byte, and whether a
// zero byte came at all.
struct ControlCall
{
    std::string strTarget;
    bool bTerminated = false;
    int iObjectNo = 0;
    int iControlType = 0;
    int iCommand = 0;
};
std::vector<ControlCall> ControlCalls();

// What Zebo_DoControl answers from now on: 0 succeeds; any other result fails with the last error (module, code).
void SetControlResult(int result, int module = 0, int code = 0);
} // namespace ZeboSim
