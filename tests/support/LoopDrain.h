#pragma once
// Waiting for a message loop of the logic layer to have run what was queued on it.

#include "tests/support/Wait.h"

#include <Tamber/MessageLoop.h>
#include <Tamber/Task.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <memory>

namespace tessel::test
{
// A task that calls back when it runs, queued behind what `loop` holds.
inline bool PostMarker(Tamber::CMessageLoopBase& loop, std::function<void()> ran)
{
    class CMarkerTask : public Tamber::CTask
    {
    public:
        explicit CMarkerTask(std::function<void()> ran) : m_ran(std::move(ran)) {}
        void Exec() override { m_ran(); }

    private:
        std::function<void()> m_ran;
    };
    return loop.PostTask(new CMarkerTask(std::move(ran)));
}

// True once the tasks queued on `loop` before the call have run: a marker queued behind them has.
inline bool DrainLoop(Tamber::CMessageLoopBase& loop)
{
    auto done = std::make_shared<std::atomic<bool>>(false);
    return PostMarker(loop, [done] { *done = true; }) && WaitFor([&done] { return done->load(); });
}

// The same without handling this thread's events meanwhile: what those tasks post to this thread is still waiting
// in its queue on return.
inline bool DrainLoopHoldingEvents(Tamber::CMessageLoopBase& loop)
{
    auto done = std::make_shared<std::promise<void>>();
    std::future<void> ran = done->get_future();
    return PostMarker(loop, [done] { done->set_value(); }) &&
           ran.wait_for(std::chrono::seconds(30)) == std::future_status::ready;
}
} // namespace tessel::test
