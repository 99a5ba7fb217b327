#include "logical/Local/LogIDCacheManager.h"

namespace tessel
{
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
    m_bStarted = false;
}

void CLogIDCacheManager::Run() {}
} // namespace tessel
