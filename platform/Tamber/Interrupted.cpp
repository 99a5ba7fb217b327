#include <Tamber/Interrupted.h>

#include <chrono>

namespace Tamber
{
CInterrupted::CInterrupted() = default;
CInterrupted::~CInterrupted() = default;

bool CInterrupted::Wait()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_woken.wait(lock, [this] { return m_wokenUp; });
    return true;
}

bool CInterrupted::Wait(int timeoutMs)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_woken.wait_for(lock, std::chrono::milliseconds(timeoutMs < 0 ? 0 : timeoutMs),
                            [this] { return m_wokenUp; });
}

void CInterrupted::Wakeup()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_wokenUp = true;
    }
    m_woken.notify_all();
}

bool CInterrupted::IsWokenUp() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_wokenUp;
}
} // namespace Tamber
