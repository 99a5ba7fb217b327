#pragma once

#include <zux/zux.h>

// Keeps one background thread that wakes every 5 s until UnInit or Reboot. After a successful Init, one
// of them must run before the object is destroyed: the thread waits on the object's event.
class WatchDog
{
public:
    WatchDog();
    ~WatchDog();
    WatchDog(const WatchDog&) = delete;
    WatchDog& operator=(const WatchDog&) = delete;

    // True when the thread was started.
    bool Init();
    // Stops the thread and waits for it; always true.
    bool UnInit();
    bool Reboot();

private:
    static int HeartProc(void* argument);

    ZUX_Event m_hStopEvent = nullptr;
    ZUX_Thread m_hThread = nullptr;
};
