/*
 * Polls a condition on the calling thread about once a millisecond and runs Qt events between
 * polls, so timers and queued signals it depends on can arrive. The paced wait runs on the same
 * loop, through a lambda that answers false until its interval is up. The deadline is checked
 * between polls only, so a slow condition overruns it.
 */
#include "tests/support/Wait.h"

#include <QCoreApplication>

#include <thread>

namespace tessel::test
{
bool WaitFor(const std::function<bool()>& condition, std::chrono::milliseconds timeout)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!condition())
    {
        if (std::chrono::steady_clock::now() >= deadline)
        {
            // Asked once more, as it may have come true since the loop's test.
            return condition();
        }
        if (QCoreApplication::instance() != nullptr)
        {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        }
        // A short pause rather than a spin: parallel tests share the cores with the threads waited for.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

bool WaitForEvery(std::chrono::milliseconds every, const std::function<bool()>& condition,
                  std::chrono::milliseconds timeout)
{
    auto next = std::chrono::steady_clock::now();
    bool last = false;
    WaitFor(
        [&]
        {
            const auto now = std::chrono::steady_clock::now();
            if (now < next)
            {
                return false;
            }
            // Counted from before the ask, so the condition's own running time is part of the
            // interval.
            next = now + every;
            return last = condition();
        },
        timeout);
    return last;
}
} // namespace tessel::test
