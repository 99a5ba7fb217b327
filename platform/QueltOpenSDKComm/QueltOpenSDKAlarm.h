#pragma once
// Cloud service SDK wrapper: alarm messages.

namespace QueltOpenSDKComm
{
// Three texts of one cloud alarm message, then the user data. Called on the wrapper's own threads.
typedef void (*AlarmMessageCallBack)(const char* first, const char* second, const char* third, void* user);

// A light handle: the registration stays in the wrapper after the handle is gone.
class CQueltOpenSDKAlarm
{
public:
    // Two nulls end the deliveries; the call returns once no delivery is running.
    void SetAlarmMsgCallBack(AlarmMessageCallBack callBack, void* user);
};
} // namespace QueltOpenSDKComm
