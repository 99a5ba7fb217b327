#pragma once

#include <PluginAPI/Entity/BaseObserver.h>

#include <string>

namespace tessel
{
// Called by the device layer on its own threads.
class IAbstractCalvorDeviceObserver : public IBaseObserver
{
public:
    // The panel, the kind of the notice (16: its event log in strLogInfo), and the notice's two texts.
    struct Param
    {
        unsigned int uiDeviceID = 0xFFFFFFFF;
        int iState = -1;
        std::string strInfo;
        std::string strLogInfo;
    };

    virtual void UpdateCalvorDeviceState(const Param& param) = 0;
    virtual ~IAbstractCalvorDeviceObserver() = default;
};
} // namespace tessel
