#include "logical/Entity/Entity.h"

namespace tessel
{
CEntity::CEntity(unsigned int id) : m_uiID(id) {}

CEntity::~CEntity() = default;
} // namespace tessel
