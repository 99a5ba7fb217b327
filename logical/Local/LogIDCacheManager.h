#pragma once
// For a while after an alarm log row is made, which row ID belongs to which (alarm, pulse), so that the
// picture URL and the detail text that arrive later reach that row by its ID. A thread of its own drops
// entries once they are 300 seconds old, every ten minutes.

#include "logical/Local/AlarmLogIDKey.h"

#include <Tamber/SingleBaseThread.h>
#include <Tamber/Singleton.h>

#include <ctime>
#include <memory>

namespace tessel
{
class CLogIDCacheManager : public Tamber::CSingleton<CLogIDCacheManager>, public Tamber::CSingleBaseThread
{
public:
    // Once: a second Init while started does nothing.
    void Init();
    // When started: ends the thread and empties the cache.
    void Uninit();
    bool IsStarted() const { return m_bStarted; }

    // False for the invalid row ID 0xFFFFFFFF and for a key already cached (the first ID stays).
    bool SetCache(const AlarmLogIDKey& key, unsigned int logID);
    // False (logID untouched, one debug line) when the key is not cached.
    bool GetLogID(unsigned int& logID, const AlarmLogIDKey& key) const;
    void ClearCache();
    bool IsCacheEmpty() const;
    // One cleaning pass as at `now`: drops the entries set 300 seconds or more before it.
    void ClearExpiredCache(time_t now);

protected:
    void Run() override;

private:
    friend class Tamber::CSingleton<CLogIDCacheManager>;
    CLogIDCacheManager();
    ~CLogIDCacheManager() override;

    struct CCache;

    static const int kCycleMs = 600000;
    bool m_bStarted = false; // touched only by Init and Uninit, on the start-up and shut-down thread
    std::unique_ptr<CCache> m_cache;
};
} // namespace tessel
