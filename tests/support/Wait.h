#pragma once
// Bounded wait on a condition, for tests of threads and message loops: never a fixed sleep.

#include <chrono>
#include <functional>

namespace tessel::test
{
// How long a test waits for something that should happen: long enough for a machine loaded with parallel
// tests under sanitizers, so only a fault reaches it.
constexpr std::chrono::milliseconds kWaitLimit = std::chrono::seconds(30);

// Polls `condition` until it holds or `timeout` passes; processes Qt events meanwhile when a
// QCoreApplication exists. Returns the last value of the condition.
bool WaitFor(const std::function<bool()>& condition, std::chrono::milliseconds timeout = kWaitLimit);

// WaitFor for a costly condition (a whole-screen grab, a window search in a process of its own): it is asked at most
// once per `every`, while events are still processed between, so the waiting test does not take the cores from the
// client it waits for.
bool WaitForEvery(std::chrono::milliseconds every, const std::function<bool()>& condition,
                  std::chrono::milliseconds timeout = kWaitLimit);
} // namespace tessel::test
