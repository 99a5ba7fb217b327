#pragma once

#include <PluginAPI/Entity/IGroupElement.h>

#include <zux/zux.h>

#include <string>

namespace tessel
{
class CGroup;

// Group membership of a node. The host group pointer does not keep the group alive: the group owns its
// nodes, and a deleted node's host group is cleared before the group can go.
class CGroupElement : public IGroupElement
{
public:
    explicit CGroupElement(CGroup* group);
    ~CGroupElement() override;
    CGroupElement(const CGroupElement&) = delete;
    CGroupElement& operator=(const CGroupElement&) = delete;

    // 0xFFFFFFFF without a host group.
    unsigned int GetGroupID() const override;
    // Empty without a host group.
    std::string GetGroupName() const override;

    void SetHostGroup(CGroup* group);
    void InvalidHostGroup();

private:
    CGroup* m_pHostGroup;
    mutable ZUX_Mutex m_mutex = nullptr;
};
} // namespace tessel
