#pragma once
// A waitable record: one side waits, the other calls Wakeup when the work is done. Once woken the record
// stays woken, so a Wakeup that comes before the Wait is not lost and every later Wait returns at once.

#include <Tamber/Noncopyable.h>

#include <condition_variable>
#include <mutex>

namespace Tamber
{
class CInterrupted : private CNoncopyable
{
public:
    CInterrupted();
    virtual ~CInterrupted();

    // Blocks until woken; returns true.
    bool Wait();
    // Blocks until woken or the time-out (milliseconds, negative counts as 0) has passed; true when woken.
    bool Wait(int timeoutMs);
    void Wakeup();
    bool IsWokenUp() const;

private:
    mutable std::mutex m_mutex;
    std::condition_variable m_woken;
    bool m_wokenUp = false;
};
} // namespace Tamber
