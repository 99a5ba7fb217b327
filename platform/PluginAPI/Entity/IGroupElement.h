#pragma once

#include <string>

namespace tessel
{
// The group a node belongs to.
class IGroupElement
{
public:
    virtual ~IGroupElement() = default;
    virtual unsigned int GetGroupID() const = 0;
    virtual std::string GetGroupName() const = 0;
};
} // namespace tessel
