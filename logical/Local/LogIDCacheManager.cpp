#include "logical/Local/LogIDCacheManager.h"

#include <Tamber/Log.h>

#include <boost/thread/locks.hpp>
#include <boost/thread/shared_mutex.hpp>

#include <map>

namespace tessel
{
namespace
{
const char* const kLogCategory = "CLogIDCacheManager";
const unsigned int kInvalidLogID = 0xFFFFFFFF;
const time_t kLifeSeconds = 300;
} // namespace

// Both maps always hold the same keys.
struct CLogIDCacheManager::CCache
{
    mutable boost::shared_mutex mutex;
    std::map<AlarmLogIDKey, unsigned int> ids;
    std::map<AlarmLogIDKey, time_t> times;
};

CLogIDCacheManager::CLogIDCacheManager() : m_cache(std::make_unique<CCache>()) {}

CLogIDCacheManager::~CLogIDCacheManager()
{
    Uninit();
}

void CLogIDCacheManager::Init()
{
    if (m_bStarted)
    {
        return;
    }
    BeginThread(kCycleMs);
    m_bStarted = true;
}

void CLogIDCacheManager::Uninit()
{
    if (!m_bStarted)
    {
        return;
    }
    EndThread();
    ClearCache();
    m_bStarted = false;
}

bool CLogIDCacheManager::SetCache(const AlarmLogIDKey& key, unsigned int logID)
{
    boost::unique_lock<boost::shared_mutex> lock(m_cache->mutex);
    if (logID == kInvalidLogID || m_cache->ids.count(key) != 0)
    {
        return false;
    }
    m_cache->ids[key] = logID;
    m_cache->times[key] = time(nullptr);
    return true;
}

bool CLogIDCacheManager::GetLogID(unsigned int& logID, const AlarmLogIDKey& key) const
{
    {
        boost::shared_lock<boost::shared_mutex> lock(m_cache->mutex);
        const auto found = m_cache->ids.find(key);
        if (found != m_cache->ids.end())
        {
            logID = found->second;
            return true;
        }
    }
    TLOG_DEBUG(kLogCategory, "Failed to get logID from cache. idAlarm = %d, noPlus = %d.",
               static_cast<int>(key.idAlarm), static_cast<int>(key.noPulse));
    return false;
}

void CLogIDCacheManager::ClearCache()
{
    boost::unique_lock<boost::shared_mutex> lock(m_cache->mutex);
    m_cache->ids.clear();
    m_cache->times.clear();
}

bool CLogIDCacheManager::IsCacheEmpty() const
{
    boost::shared_lock<boost::shared_mutex> lock(m_cache->mutex);
    return m_cache->ids.empty();
}

void CLogIDCacheManager::ClearExpiredCache(time_t now)
{
    boost::unique_lock<boost::shared_mutex> lock(m_cache->mutex);
    for (auto entry = m_cache->times.begin(); entry != m_cache->times.end();)
    {
        if (now - entry->second >= kLifeSeconds)
        {
            m_cache->ids.erase(entry->first);
            entry = m_cache->times.erase(entry);
        }
        else
        {
            ++entry;
        }
    }
}

void CLogIDCacheManager::Run()
{
    ClearExpiredCache(time(nullptr));
}
} // namespace tessel
