#pragma once

#include <PluginAPI/Entity/BaseObserver.h>

namespace tessel
{
// The reports of the cloud devices themselves (arming), called by the device layer on its own threads.
class IAbstractQueltObserver : public IBaseObserver
{
public:
    // Shared with the plug-ins: fields are only ever appended.
    struct Param
    {
        unsigned int uiDeviceID = 0;
        // 4 armed, 5 arming failed (with the error), 1 off guard.
        int iState = -1;
        int iErrorModule = 0;
        int iErrorCode = 0;
    };

    virtual void UpdateAbstractQueltState(const Param& param) = 0;
    virtual ~IAbstractQueltObserver() = default;
};
} // namespace tessel
