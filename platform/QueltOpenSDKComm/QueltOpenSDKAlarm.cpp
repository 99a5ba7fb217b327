#include <QueltOpenSDKComm/AlarmSim.h>
#include <QueltOpenSDKComm/QueltOpenSDKAlarm.h>

#include <Journal/Journal.h>

#include <mutex>
#include <shared_mutex>

namespace
{
struct Registration
{
    QueltOpenSDKComm::AlarmMessageCallBack callBack = nullptr;
    void* user = nullptr;
};

std::shared_mutex& RegistrationMutex()
{
    static std::shared_mutex mutex;
    return mutex;
}

Registration& TheRegistration()
{
    static Registration registration;
    return registration;
}
} // namespace

namespace QueltOpenSDKComm
{
void CQueltOpenSDKAlarm::SetAlarmMsgCallBack(AlarmMessageCallBack callBack, void* user)
{
    Journal::Record("SetAlarmMsgCallBack", callBack != nullptr, user != nullptr);
    std::unique_lock<std::shared_mutex> lock(RegistrationMutex());
    TheRegistration() = Registration{callBack, user};
}
} // namespace QueltOpenSDKComm

namespace QueltAlarmSim
{
void Reset()
{
    std::unique_lock<std::shared_mutex> lock(RegistrationMutex());
    TheRegistration() = Registration{};
}

bool RaiseAlarmMessage(const char* first, const char* second, const char* third)
{
    std::shared_lock<std::shared_mutex> lock(RegistrationMutex());
    const Registration& r = TheRegistration();
    if (r.callBack == nullptr)
    {
        return false;
    }
    r.callBack(first, second, third, r.user);
    return true;
}
} // namespace QueltAlarmSim
