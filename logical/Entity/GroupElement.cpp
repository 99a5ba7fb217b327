#include "logical/Entity/GroupElement.h"

#include "logical/Entity/Group.h"

#include <zux/MutexGuard.h>

namespace tessel
{
CGroupElement::CGroupElement(CGroup* group) : m_pHostGroup(group)
{
    ZUX_MutexCreate(&m_mutex);
}

CGroupElement::~CGroupElement()
{
    ZUX_MutexDestroy(&m_mutex);
}

unsigned int CGroupElement::GetGroupID() const
{
    zux::CMutexGuard guard(&m_mutex);
    return m_pHostGroup != nullptr ? m_pHostGroup->GetID() : 0xFFFFFFFF;
}

std::string CGroupElement::GetGroupName() const
{
    zux::CMutexGuard guard(&m_mutex);
    return m_pHostGroup != nullptr ? m_pHostGroup->GetName() : std::string();
}

void CGroupElement::SetHostGroup(CGroup* group)
{
    zux::CMutexGuard guard(&m_mutex);
    m_pHostGroup = group;
}

void CGroupElement::InvalidHostGroup()
{
    zux::CMutexGuard guard(&m_mutex);
    m_pHostGroup = nullptr;
}
} // namespace tessel
