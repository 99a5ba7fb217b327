#pragma once
// The state of one simulated library: a single process-wide record of the library's own State type, reached
// only under its lock. Reset gives it back its defaults, as a test starts from.

#include <Journal/Reset.h>

#include <mutex>
#include <utility>

namespace Journal
{
template <typename State> class CSimState
{
public:
    CSimState() = delete;

    // What f returns, f running on the state under the lock.
    template <typename F> static auto With(F&& f)
    {
        std::lock_guard<std::mutex> lock(Mutex());
        return std::forward<F>(f)(Instance());
    }

    template <typename T> static T Get(T State::*field)
    {
        return With([field](State& state) { return state.*field; });
    }

    template <typename T, typename Value> static void Set(T State::*field, Value&& value)
    {
        With([field, &value](State& state) { state.*field = std::forward<Value>(value); });
    }

    static void Reset()
    {
        With([](State& state) { state = State{}; });
    }

private:
    static std::mutex& Mutex()
    {
        static std::mutex mutex;
        return mutex;
    }

    static State& Instance()
    {
        static State state;
        // Journal::ResetProcessState gives it back its defaults.
        static const bool registered = (AtResetState(&CSimState::Reset), true);
        (void)registered;
        return state;
    }
};
} // namespace Journal
