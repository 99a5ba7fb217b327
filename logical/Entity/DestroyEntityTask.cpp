#include "logical/Entity/DestroyEntityTask.h"

namespace tessel
{
CDestroyEntityTask::CDestroyEntityTask(CEntity* entity) : m_entity(entity)
{
    SetDelay(true);
    if (m_entity)
    {
        m_entity->m_bValid.store(false, std::memory_order_release);
    }
}

CDestroyEntityTask::~CDestroyEntityTask() = default;

void CDestroyEntityTask::Exec()
{
    if (!m_entity || m_entity->HasOneRef())
    {
        SetDelay(false);
    }
}
} // namespace tessel
