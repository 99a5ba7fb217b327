#pragma once
// Control of the simulated cloud alarm messages, for tests only.
// Journal: "SetAlarmMsgCallBack" (1/0 callback set, 1/0 user data set).

#include <QueltOpenSDKComm/QueltOpenSDKAlarm.h>

namespace QueltAlarmSim
{
void Reset();
// Delivers to the registered callback on the calling thread (even with a null user data, as the wrapper
// does); false when none is registered.
bool RaiseAlarmMessage(const char* first, const char* second, const char* third);
} // namespace QueltAlarmSim
