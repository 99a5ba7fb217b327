#pragma once
// Access-control gateway library: exception callback.

namespace Zebo
{
// Called on a library thread: source, exception type, login ID, handle, user data.
typedef void (*ExceptionCallBack)(int source, unsigned int type, long userID, long handle, void* user);

// A null callback clears it.
bool Zebo_SetExceptionCallBack(ExceptionCallBack callBack, void* user);
} // namespace Zebo
