#pragma once
// Access-control gateway library: exception callback and control commands.

#include <Tamber/Error.h>

namespace Zebo
{
// Called on a library thread: source, exception type, login ID, handle, user data.
typedef void (*ExceptionCallBack)(int source, unsigned int type, long userID, long handle, void* user);

// A null callback clears it.
bool Zebo_SetExceptionCallBack(ExceptionCallBack callBack, void* user);

// The host a command goes to: its GUID as zero-terminated text at the start, the rest zero.
struct struZeboDevTarget
{
    char szDevice[256];
};
static_assert(sizeof(struZeboDevTarget) == 256, "256-byte device target");

// Object kind: 0 alarm output, 1 door. Action: alarm output 0 open, 1 close; door 0 remain open, 1 close,
// 2 open, 3 remain closed.
struct struZeboControlInfo
{
    int iControlType;
    int iCommand;
};
static_assert(sizeof(struZeboControlInfo) == 8, "two 32-bit integers");

// Performs the action on the alarm output or door with that number; 0 on success, otherwise an error code
// with the calling thread's last gateway error set.
int Zebo_DoControl(const struZeboDevTarget& target, int objectNo, struZeboControlInfo info);

// The calling thread's last gateway error.
Tamber::Error::_ErrorCode Zebo_GetLastError();
} // namespace Zebo
