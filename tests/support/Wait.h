#pragma once
// Bounded wait on a condition, for tests of threads and message loops: never a fixed sleep.

#include <chrono>
#include <functional>

namespace tessel::test
{
// Polls `condition` until it holds or `timeout` passes; processes Qt events meanwhile when a
// QCoreApplication exists. Returns the last value of the condition.
bool WaitFor(const std::function<bool()>& condition,
             std::chrono::milliseconds timeout = std::chrono::milliseconds(5000));
} // namespace tessel::test
