#include <Zebo/Sim.h>
#include <Zebo/Zebo.h>

#include <Journal/Journal.h>

#include <cstring>
#include <mutex>

namespace
{
struct State
{
    Zebo::ExceptionCallBack callBack = nullptr;
    void* user = nullptr;
    std::vector<ZeboSim::ControlCall> controls;
    int controlResult = 0;
    Tamber::Error::_ErrorCode controlError;
};

std::mutex& Mutex()
{
    static std::mutex mutex;
    return mutex;
}

State& TheState()
{
    static State state;
    return state;
}

thread_local Tamber::Error::_ErrorCode t_lastError;
} // namespace

namespace Zebo
{
bool Zebo_SetExceptionCallBack(ExceptionCallBack callBack, void* user)
{
    Journal::Record("Zebo_SetExceptionCallBack", callBack != nullptr, user != nullptr);
    std::lock_guard<std::mutex> lock(Mutex());
    TheState().callBack = callBack;
    TheState().user = user;
    return true;
}

int Zebo_DoControl(const struZeboDevTarget& target, int objectNo, struZeboControlInfo info)
{
    ZeboSim::ControlCall call;
    const void* end = std::memchr(target.szDevice, '\0', sizeof(target.szDevice));
    call.bTerminated = end != nullptr;
    call.strTarget.assign(target.szDevice,
                          call.bTerminated ? static_cast<const char*>(end) - target.szDevice : sizeof(target.szDevice));
    call.iObjectNo = objectNo;
    call.iControlType = info.iControlType;
    call.iCommand = info.iCommand;
    Journal::Record("Zebo_DoControl", call.strTarget, objectNo, info.iControlType, info.iCommand);
    std::lock_guard<std::mutex> lock(Mutex());
    TheState().controls.push_back(call);
    if (TheState().controlResult != 0)
    {
        t_lastError = TheState().controlError;
    }
    return TheState().controlResult;
}

Tamber::Error::_ErrorCode Zebo_GetLastError()
{
    return t_lastError;
}
} // namespace Zebo

namespace ZeboSim
{
void Reset()
{
    std::lock_guard<std::mutex> lock(Mutex());
    TheState() = State{};
}

Zebo::ExceptionCallBack CurrentCallBack()
{
    std::lock_guard<std::mutex> lock(Mutex());
    return TheState().callBack;
}

void* CurrentUser()
{
    std::lock_guard<std::mutex> lock(Mutex());
    return TheState().user;
}

bool RaiseException(int source, unsigned int type, long userID, long handle)
{
    Zebo::ExceptionCallBack callBack = nullptr;
    void* user = nullptr;
    {
        std::lock_guard<std::mutex> lock(Mutex());
        callBack = TheState().callBack;
        user = TheState().user;
    }
    // Called without the lock so that the callback may set or clear the callback itself.
    if (callBack == nullptr)
    {
        return false;
    }
    callBack(source, type, userID, handle, user);
    return true;
}

std::vector<ControlCall> ControlCalls()
{
    std::lock_guard<std::mutex> lock(Mutex());
    return TheState().controls;
}

void SetControlResult(int result, int module, int code)
{
    std::lock_guard<std::mutex> lock(Mutex());
    TheState().controlResult = result;
    TheState().controlError = Tamber::Error::_ErrorCode{module, code};
}
} // namespace ZeboSim
