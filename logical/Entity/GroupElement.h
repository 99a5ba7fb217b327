#pragma once

#include "logical/Entity/Entity.h"

#include <zux/zux.h>

#include <string>

namespace tessel
{
// The host group as far as its nodes see it: its ID and name. The group's containers, table row and
// observers come with the group tree.
class CGroup : public CEntity
{
public:
    CGroup(unsigned int id, const std::string& name);

    std::string GetName() const { return m_strName; }

protected:
    ~CGroup() override;

private:
    const std::string m_strName;
};

// The group a node belongs to.
class IGroupElement
{
public:
    virtual ~IGroupElement() = default;
    virtual unsigned int GetGroupID() const = 0;
    virtual std::string GetGroupName() const = 0;
};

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
