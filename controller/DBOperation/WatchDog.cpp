#include "controller/DBOperation/WatchDog.h"

namespace
{
const unsigned int kHeartIntervalMs = 5000;
}

WatchDog::WatchDog() : m_hStopEvent(ZUX_CreateEvent(0)) {}

WatchDog::~WatchDog()
{
    // A thread still running would wait on a closed event.
    UnInit();
    ZUX_CloseEvent(m_hStopEvent);
}

bool WatchDog::Init()
{
    if (m_hStopEvent == nullptr)
    {
        return false;
    }
    if (m_hThread != nullptr)
    {
        return true; // one thread per object
    }
    m_hThread = ZUX_Thread_Create(&WatchDog::HeartProc, this, nullptr);
    return m_hThread != nullptr;
}

bool WatchDog::UnInit()
{
    // The handle is released by the wait; a second stop finds none.
    if (m_hThread != nullptr)
    {
        ZUX_SetEvent(m_hStopEvent);
        ZUX_Thread_Wait(m_hThread);
        m_hThread = nullptr;
    }
    return true;
}

bool WatchDog::Reboot()
{
    return UnInit();
}

int WatchDog::HeartProc(void* argument)
{
    auto* self = static_cast<WatchDog*>(argument);
    while (ZUX_WaitForSingleObject(self->m_hStopEvent, kHeartIntervalMs) != ZUX_WAIT_OBJECT_0)
    {
    }
    return 0;
}
