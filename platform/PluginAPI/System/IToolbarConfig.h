#pragma once
// The play windows' tool bar layout, handed to plug-ins and the UI data controller.

#include <PluginAPI/System/ToolbarStruct.h>

namespace tessel
{
class IToolbarConfigObserver;

class IToolbarConfig
{
public:
    virtual ~IToolbarConfig() = default;

    virtual const ToolbarStruct& GetToolbarStruct() const = 0;
    virtual bool RegisterObserver(IToolbarConfigObserver* observer) = 0;
    virtual bool AsyncUnregisterObserver(IToolbarConfigObserver* observer) = 0;
    virtual bool SyncUnregisterObserver(IToolbarConfigObserver* observer) = 0;
};
} // namespace tessel
