#pragma once
// The storage server's log retention, read from its profile beside the executable.

namespace tessel
{
class CStorageServerProfile
{
public:
    CStorageServerProfile();
    int GetLogSaveDay() const { return m_logSaveDay; }

private:
    int m_logSaveDay;
};
} // namespace tessel
