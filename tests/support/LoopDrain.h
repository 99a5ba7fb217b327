#pragma once
// Waiting for a message loop of the logic layer to have run what was queued on it.

#include "tests/support/Wait.h"

#include <Tamber/MessageLoop.h>
#include <Tamber/Task.h>

#include <atomic>
#include <memory>

namespace tessel::test
{
// True once the tasks queued on `loop` before the call have run: a marker queued behind them has.
inline bool DrainLoop(Tamber::CMessageLoopBase& loop)
{
    class CMarkerTask : public Tamber::CTask
    {
    public:
        explicit CMarkerTask(std::shared_ptr<std::atomic<bool>> done) : m_done(std::move(done)) {}
        void Exec() override { *m_done = true; }

    private:
        std::shared_ptr<std::atomic<bool>> m_done;
    };
    auto done = std::make_shared<std::atomic<bool>>(false);
    return loop.PostTask(new CMarkerTask(done)) && WaitFor([&done] { return done->load(); });
}
} // namespace tessel::test
