#pragma once
// Undoes a test's registration or thread on every way out of its scope, a failed ASSERT included: an
// observer left registered or a thread left running would be called or joined after the test's objects died.

#include <functional>
#include <thread>
#include <utility>
#include <vector>

namespace tessel::test
{
class CScopeGuard
{
public:
    explicit CScopeGuard(std::function<void()> undo) : m_undo(std::move(undo)) {}
    ~CScopeGuard()
    {
        if (m_undo)
        {
            m_undo();
        }
    }
    CScopeGuard(const CScopeGuard&) = delete;
    CScopeGuard& operator=(const CScopeGuard&) = delete;

    // Runs the undo now, once.
    void Undo()
    {
        std::function<void()> undo = std::move(m_undo);
        m_undo = nullptr;
        if (undo)
        {
            undo();
        }
    }

private:
    std::function<void()> m_undo;
};

// Joins the threads still running when the scope ends.
inline std::function<void()> JoinAll(std::vector<std::thread>& threads)
{
    return [&threads]
    {
        for (std::thread& thread : threads)
        {
            if (thread.joinable())
            {
                thread.join();
            }
        }
    };
}

inline std::function<void()> Join(std::thread& thread)
{
    return [&thread]
    {
        if (thread.joinable())
        {
            thread.join();
        }
    };
}
} // namespace tessel::test
