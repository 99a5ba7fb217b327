#pragma once
// A thread that calls Run once per cycle until EndThread: Run at once, then again each time a cycle
// has passed after the previous Run returned. EndThread wakes the thread at once (no waiting out the
// cycle) and returns after it has ended.
//
// A subclass must call EndThread in its own destructor: the base destructor ends a thread still
// running too, but by then the subclass part is gone and Run must not be called any more.

#include <Tamber/Noncopyable.h>

#include <condition_variable>
#include <mutex>
#include <thread>

namespace Tamber
{
class CSingleBaseThread : private CNoncopyable
{
public:
    CSingleBaseThread();
    virtual ~CSingleBaseThread();

    // Starts the thread with the cycle in milliseconds (negative counts as 0); false when it runs already.
    bool BeginThread(int cycleMs);
    // Ends the thread; returns at once when it does not run. Not to be called from Run itself.
    void EndThread();
    bool IsRunning() const;

protected:
    virtual void Run() = 0;

private:
    void ThreadMain(int cycleMs);

    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_stop = false;
    bool m_running = false;
    std::mutex m_controlMutex; // serialises BeginThread and EndThread
    std::thread m_thread;
};
} // namespace Tamber
