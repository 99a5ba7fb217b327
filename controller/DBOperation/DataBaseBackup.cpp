#include "controller/DBOperation/DataBaseBackup.h"

namespace tessel
{
void CDataBaseBackup::Init()
{
    if (m_started)
    {
        return;
    }
    m_started = true;
}

void CDataBaseBackup::Uninit()
{
    m_started = false;
}
} // namespace tessel
