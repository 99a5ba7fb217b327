#pragma once

#include <PluginAPI/Plugin/IGroup.h>

#include <Tamber/ScopedRefptr.h>

namespace tessel
{
class CGroup;

// Holds one reference on its group, so the group outlives its deletion for as long as this copy lives and
// keeps answering from the invalidated object.
class CGroupDelegate : public IGroup
{
public:
    explicit CGroupDelegate(const Tamber::CScopedRefptr<CGroup>& group);
    ~CGroupDelegate() override;

    unsigned int GetID() const override;
    std::string GetName() const override;
    bool IsThirdParty() const override;
    GroupStruct ToStruct() const override;
    bool RegisterObserver(IGroupObserver* observer) override;
    bool AsyncUnregisterObserver(IGroupObserver* observer) override;
    bool SyncUnregisterObserver(IGroupObserver* observer) override;

private:
    Tamber::CScopedRefptr<CGroup> m_pGroup;
};
} // namespace tessel
