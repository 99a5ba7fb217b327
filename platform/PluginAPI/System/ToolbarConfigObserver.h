#pragma once

#include <PluginAPI/Entity/BaseObserver.h>

namespace tessel
{
class IToolbarConfigObserver : public IBaseObserver
{
public:
    struct Param
    {
        int iType = 0; // always 0: the layout changed
    };

    // Runs on the notification thread; the layout is then read with GetToolbarStruct.
    virtual void UpdateToolbarConfigState(const Param& param) = 0;
    virtual ~IToolbarConfigObserver() = default;
};
} // namespace tessel
