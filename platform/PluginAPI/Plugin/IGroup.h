#pragma once

#include <PluginAPI/Entity/GroupStruct.h>

#include <string>

namespace tessel
{
class IGroupObserver;

// One group of the resource tree as plug-ins see it. Plug-ins built apart rely on this slot order.
class IGroup
{
public:
    virtual ~IGroup() = default;
    virtual unsigned int GetID() const = 0;
    virtual std::string GetName() const = 0;
    virtual bool IsThirdParty() const = 0;
    virtual GroupStruct ToStruct() const = 0;
    virtual bool RegisterObserver(IGroupObserver* observer) = 0;
    virtual bool AsyncUnregisterObserver(IGroupObserver* observer) = 0;
    virtual bool SyncUnregisterObserver(IGroupObserver* observer) = 0;
};
} // namespace tessel
