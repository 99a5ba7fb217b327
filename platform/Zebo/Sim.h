#pragma once
// Control of the simulated access-control gateway, for tests only.
// Journal: "Zebo_SetExceptionCallBack" (1/0 callback set, 1/0 user data set).

#include <Zebo/Zebo.h>

namespace ZeboSim
{
void Reset();

Zebo::ExceptionCallBack CurrentCallBack();
void* CurrentUser();

// Calls the registered callback on the calling thread with its user data; false when none is set.
bool RaiseException(int source, unsigned int type, long userID, long handle);
} // namespace ZeboSim
