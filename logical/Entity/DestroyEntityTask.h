#pragma once

#include "logical/Entity/Entity.h"

#include <Tamber/ScopedRefptr.h>
#include <Tamber/Task.h>

namespace tessel
{
// Keeps a deleted entity until it holds the last reference, so that the entity is destroyed on the
// notification thread and never under a caller that still uses it.
class CDestroyEntityTask : public Tamber::CDelayTask
{
public:
    // Marks the entity invalid.
    explicit CDestroyEntityTask(CEntity* entity);
    ~CDestroyEntityTask() override;

    void Exec() override;

private:
    Tamber::CScopedRefptr<CEntity> m_entity;
};
} // namespace tessel
