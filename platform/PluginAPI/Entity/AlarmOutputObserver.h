#pragma once

#include <PluginAPI/Entity/BaseObserver.h>

#include <string>

namespace tessel
{
// Observers of one alarm-output node. Every notification arrives on the notification thread.
class IAlarmOutputObserver : public IBaseObserver
{
public:
    // Kind 2 is not produced; 4, 5 and 1000 pass the device layer's states on.
    enum Kind : int
    {
        ONLINE = 0,
        OFFLINE = 1,
        RENAMED = 3,
        STATE_4 = 4,
        STATE_5 = 5,
        REMOVED = 1000
    };

    struct Param
    {
        unsigned int uiAlarmOutputID = 0xFFFFFFFF;
        int iType = -1;
        std::string strName;     // the new name for kind 3
        int iAlarmOutputNo = -1; // kind 3: the output's number
    };

    virtual void UpdateAlarmOutputNodeState(const Param& param) = 0;
    virtual ~IAlarmOutputObserver() = default;
};
} // namespace tessel
