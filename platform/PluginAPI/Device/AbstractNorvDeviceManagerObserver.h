#pragma once

#include <PluginAPI/Entity/BaseObserver.h>
#include <string>

namespace tessel
{
// Called by the device layer on its own threads.
class IAbstractNorvDeviceManagerObserver : public IBaseObserver
{
public:
    // iState of a report about one device of the manager.
    enum State
    {
        DEVICE_ADDED = 1,
        DEVICE_REMOVED = 2,
        DEVICE_CHANGED = 3,
    };

    struct Param
    {
        int iState = -1;
        std::string strDeviceGUID;
    };

    virtual void UpdateAbstractNorvDeviceManagerState(const Param& param) = 0;
    virtual ~IAbstractNorvDeviceManagerObserver() = default;
};
} // namespace tessel
