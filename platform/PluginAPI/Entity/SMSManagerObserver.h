#pragma once

#include <PluginAPI/Entity/BaseObserver.h>

namespace tessel
{
// Observers of the stream-media-server manager, called on the notification thread.
class ISMSManagerObserver : public IBaseObserver
{
public:
    enum Kind : int
    {
        SMS_CREATED = 0,
        SMS_DELETED = 1
    };

    // The kind comes first here, the server ID first in the server's own record.
    struct Param
    {
        int iType = -1;
        unsigned int uiSMSID = 0xFFFFFFFF;
    };

    virtual void UpdateSMSManagerState(const Param& param) = 0;
    virtual ~ISMSManagerObserver() = default;
};
} // namespace tessel
