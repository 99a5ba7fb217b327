#include "controller/Plugin/GroupDelegate.h"

#include "logical/Entity/Group.h"

namespace tessel
{
CGroupDelegate::CGroupDelegate(const Tamber::CScopedRefptr<CGroup>& group) : m_pGroup(group) {}

CGroupDelegate::~CGroupDelegate() = default;

unsigned int CGroupDelegate::GetID() const
{
    return m_pGroup->GetID();
}

std::string CGroupDelegate::GetName() const
{
    return m_pGroup->GetName();
}

bool CGroupDelegate::IsThirdParty() const
{
    return m_pGroup->IsThirdParty();
}

GroupStruct CGroupDelegate::ToStruct() const
{
    return m_pGroup->ToStruct();
}

bool CGroupDelegate::RegisterObserver(IGroupObserver* observer)
{
    return m_pGroup->RegisterObserver(observer);
}

bool CGroupDelegate::AsyncUnregisterObserver(IGroupObserver* observer)
{
    return m_pGroup->AsyncUnregisterObserver(observer);
}

bool CGroupDelegate::SyncUnregisterObserver(IGroupObserver* observer)
{
    return m_pGroup->SyncUnregisterObserver(observer);
}
} // namespace tessel
