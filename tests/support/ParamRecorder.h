#pragma once
// A thread-safe record of the notices a library thread hands an observer: each value with the thread that
// delivered it.

#include <mutex>
#include <thread>
#include <vector>

namespace tessel::test
{
template <class Param> class CParamRecorder
{
public:
    void Add(const Param& param)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_params.push_back(param);
        m_threads.push_back(std::this_thread::get_id());
    }
    std::vector<Param> Params() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_params;
    }
    void Clear()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_params.clear();
        m_threads.clear();
    }
    std::vector<std::thread::id> Threads() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_threads;
    }

private:
    mutable std::mutex m_mutex;
    std::vector<Param> m_params;
    std::vector<std::thread::id> m_threads;
};
} // namespace tessel::test
