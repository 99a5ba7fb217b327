#pragma once
// Cache of log IDs, refreshed by its own thread every ten minutes. The caches themselves come with the
// local-records work; the thread and its start/stop rules are here.

#include <Tamber/SingleBaseThread.h>

namespace tessel
{
class CLogIDCacheManager : public Tamber::CSingleBaseThread
{
public:
    ~CLogIDCacheManager() override;

    // Once: a second Init while started does nothing.
    void Init();
    // When started: ends the thread and empties the caches.
    void Uninit();
    bool IsStarted() const { return m_bStarted; }

protected:
    void Run() override;

private:
    static const int kCycleMs = 600000;
    bool m_bStarted = false;
};
} // namespace tessel
