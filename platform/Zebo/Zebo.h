#pragma once
// Access-control gateway library: exception callback, configuration documents, control commands and the clock.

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

// A host's clock as the caller fills it; handed on unchanged.
struct struZeboDevTime
{
    int iYear;
    int iMonth;
    int iDay;
    int iHour;
    int iMinute;
    int iSecond;
    int iMilliSecond;
    int iTimeZone; // minutes east of UTC
    unsigned char byRes[8];
};
static_assert(sizeof(struZeboDevTime) == 40, "40-byte device time");

// Sends the request document and writes the zero-terminated reply document into the caller's buffer of
// replySize bytes; replyLength receives its length. 0 on success, otherwise an error code with the calling
// thread's last gateway error set.
int Zebo_GetDevConfig(const struZeboDevTarget& target, const char* request, char* reply, unsigned int replySize,
                      unsigned int* replyLength);
// 0 when the host accepted the document.
int Zebo_SetDevConfig(const struZeboDevTarget& target, const char* document);
int Zebo_SetDevTime(const struZeboDevTarget& target, struZeboDevTime time);

// The calling thread's last gateway error.
Tamber::Error::_ErrorCode Zebo_GetLastError();
} // namespace Zebo
