#include <Zebo/Sim.h>
#include <Zebo/Zebo.h>

#include <Journal/Journal.h>

#include <mutex>

namespace
{
struct State
{
    Zebo::ExceptionCallBack callBack = nullptr;
    void* user = nullptr;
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
} // namespace

namespace Zebo
{
bool Zebo_SetExceptionCallBack(ExceptionCallBack callBack, void* user)
{
    Journal::Record("Zebo_SetExceptionCallBack", callBack != nullptr, user != nullptr);
    std::lock_guard<std::mutex> lock(Mutex());
    TheState() = State{callBack, user};
    return true;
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
    State current;
    {
        std::lock_guard<std::mutex> lock(Mutex());
        current = TheState();
    }
    // Called without the lock so that the callback may set or clear the callback itself.
    if (current.callBack == nullptr)
    {
        return false;
    }
    current.callBack(source, type, userID, handle, current.user);
    return true;
}
} // namespace ZeboSim
