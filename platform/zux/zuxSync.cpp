// Events and threads of the portable runtime, over the standard library.

#include <zux/Sim.h>
#include <zux/zux.h>

#include <Journal/Journal.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <new>
#include <system_error>
#include <thread>

namespace
{
// The tests' bound on time-outs, 0 for none.
std::atomic<unsigned int> g_longestWaitMs{0};
} // namespace

struct ZUX_EventObject
{
    std::mutex mutex;
    std::condition_variable changed;
    bool manualReset = false;
    bool set = false;
};

struct ZUX_ThreadObject
{
    std::thread thread;
    int result = 0;
};

ZUX_Event ZUX_CreateEvent(int manualReset)
{
    Journal::Record("ZUX_CreateEvent", manualReset);
    auto* event = new (std::nothrow) ZUX_EventObject;
    if (event == nullptr)
    {
        return nullptr;
    }
    event->manualReset = manualReset != 0;
    return event;
}

int ZUX_CloseEvent(ZUX_Event event)
{
    Journal::Record("ZUX_CloseEvent");
    delete event;
    return 0;
}

int ZUX_SetEvent(ZUX_Event event)
{
    Journal::Record("ZUX_SetEvent");
    if (event == nullptr)
    {
        return -1;
    }
    std::lock_guard<std::mutex> lock(event->mutex);
    event->set = true;
    // Under the lock: a waiter may close the event as soon as it returns.
    event->changed.notify_all();
    return 0;
}

int ZUX_WaitForSingleObject(ZUX_Event event, unsigned int timeoutMs)
{
    if (event == nullptr)
    {
        Journal::Record("ZUX_WaitForSingleObject", timeoutMs, -1);
        return -1;
    }
    bool signalled = false;
    {
        std::unique_lock<std::mutex> lock(event->mutex);
        const auto isSet = [event] { return event->set; };
        if (timeoutMs == ZUX_INFINITE)
        {
            event->changed.wait(lock, isSet);
            signalled = true;
        }
        else
        {
            const unsigned int longest = g_longestWaitMs.load();
            const unsigned int waitMs = longest != 0 && longest < timeoutMs ? longest : timeoutMs;
            signalled = event->changed.wait_for(lock, std::chrono::milliseconds(waitMs), isSet);
        }
        if (signalled && !event->manualReset)
        {
            event->set = false;
        }
    }
    const int result = signalled ? ZUX_WAIT_OBJECT_0 : ZUX_WAIT_TIMEOUT;
    Journal::Record("ZUX_WaitForSingleObject", timeoutMs, result);
    return result;
}

ZUX_Thread ZUX_Thread_Create(ZUX_ThreadProc proc, void* argument, const ZUX_THREAD_ATTR* attributes)
{
    Journal::Record("ZUX_Thread_Create", attributes != nullptr ? attributes->reserved : 0u);
    if (proc == nullptr)
    {
        return nullptr;
    }
    auto* thread = new (std::nothrow) ZUX_ThreadObject;
    if (thread == nullptr)
    {
        return nullptr;
    }
    try
    {
        thread->thread = std::thread([thread, proc, argument] { thread->result = proc(argument); });
    }
    catch (const std::system_error&)
    {
        delete thread;
        return nullptr;
    }
    return thread;
}

int ZUX_Thread_Wait(ZUX_Thread thread, int* result)
{
    if (thread == nullptr || thread->thread.get_id() == std::this_thread::get_id())
    {
        Journal::Record("ZUX_Thread_Wait");
        return -1;
    }
    thread->thread.join();
    // After the join, so the thread's own calls come first in the journal.
    Journal::Record("ZUX_Thread_Wait");
    if (result != nullptr)
    {
        *result = thread->result;
    }
    delete thread;
    return 0;
}

namespace
{
// Per thread, so that a test's own waits turn instant while the other threads keep real time.
thread_local bool t_instantSleep = false;
thread_local unsigned long long t_sleptMilliseconds = 0;
} // namespace

void ZUX_Sleep(unsigned int milliseconds)
{
    Journal::Record("ZUX_Sleep", milliseconds);
    if (t_instantSleep)
    {
        t_sleptMilliseconds += milliseconds;
        return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

namespace ZuxSim
{
void SetInstantSleep(bool instant)
{
    t_instantSleep = instant;
    t_sleptMilliseconds = 0;
}

unsigned long long SleptMilliseconds()
{
    return t_sleptMilliseconds;
}

void SetLongestWait(unsigned int ms)
{
    g_longestWaitMs = ms;
}
} // namespace ZuxSim
