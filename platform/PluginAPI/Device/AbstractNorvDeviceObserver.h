#pragma once

#include <PluginAPI/Entity/BaseObserver.h>
#include <PluginAPI/Entity/LoginParam.h>

#include <string>

namespace tessel
{
// Called by the device layer on its own threads.
class IAbstractNorvDeviceObserver : public IBaseObserver
{
public:
    // Shared with the plug-ins: fields are only ever appended.
    struct Param
    {
        std::string strDeviceGUID;
        int iState = -1;
        std::string strText;
        LoginParam stLoginParam;
        // Which parts of stLoginParam a login change carries, as bits: 1 the user name and password, 2 the port.
        int iChangedLoginParts = 0;
        // The error an arming report carries (state 16): its module and code.
        int iErrorModule = 0;
        int iErrorCode = 0;
    };

    virtual void UpdateAbstractNorvDeviceState(const Param& param) = 0;
    virtual ~IAbstractNorvDeviceObserver() = default;
};
} // namespace tessel
