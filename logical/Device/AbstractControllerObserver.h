#pragma once

#include <PluginAPI/Entity/BaseObserver.h>

namespace tessel
{
// Called by the device layer on its own threads.
class IAbstractControllerObserver : public IBaseObserver
{
public:
    struct Param
    {
        // 3 name changed
        int iState = -1;
    };

    virtual void UpdateControllerState(const Param& param) = 0;
    virtual ~IAbstractControllerObserver() = default;
};
} // namespace tessel
