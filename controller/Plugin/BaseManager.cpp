#include "controller/Plugin/BaseManager.h"

namespace tessel
{
void CBaseManager::Init()
{
    if (m_bInited)
    {
        return;
    }
    InitPrivate();
    m_bInited = true;
}

void CBaseManager::Uninit()
{
    if (!m_bInited)
    {
        return;
    }
    UninitPrivate();
    m_bInited = false;
}
} // namespace tessel
