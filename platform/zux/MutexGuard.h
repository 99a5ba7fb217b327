#pragma once

#include <zux/zux.h>

namespace zux
{
// Holds a ZUX_Mutex for the length of a scope.
class CMutexGuard
{
public:
    explicit CMutexGuard(ZUX_Mutex* mutex) : m_mutex(mutex) { ZUX_MutexLock(m_mutex); }
    ~CMutexGuard() { ZUX_MutexUnlock(m_mutex); }
    CMutexGuard(const CMutexGuard&) = delete;
    CMutexGuard& operator=(const CMutexGuard&) = delete;

private:
    ZUX_Mutex* m_mutex;
};
} // namespace zux
