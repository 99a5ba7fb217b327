#pragma once

#include <PluginAPI/Entity/BaseObserver.h>

namespace tessel
{
// Observers of one stream media server, called on the notification thread.
class IStreamMediaServerObserver : public IBaseObserver
{
public:
    enum Kind : int
    {
        SMS_BASIC_INFO_CHANGED = 0, // name, address or port
        SMS_PROTOCOL_CHANGED = 1,
        SMS_AUTHENTICATION_CHANGED = 2
    };

    struct Param
    {
        unsigned int uiSMSID = 0xFFFFFFFF;
        int iType = -1;
    };

    virtual void UpdateSMSState(const Param& param) = 0;
    virtual ~IStreamMediaServerObserver() = default;
};
} // namespace tessel
