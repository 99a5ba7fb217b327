#pragma once

#include <PluginAPI/Entity/BaseObserver.h>

#include <string>

namespace tessel
{
// Observers of one alarm-input node. State reports of the element arrive at once on the device layer's
// thread; renames arrive on the notification thread.
class IAlarmInputObserver : public IBaseObserver
{
public:
    enum Kind : int
    {
        ONLINE = 0,
        OFFLINE = 1,
        RENAMED = 2,
        STATUS_REPORT = 3
    };

    struct Param
    {
        unsigned int uiAlarmInputID = 0xFFFFFFFF;
        int iType = -1;
        std::string strName; // the new name for kind 2
        // Kind 3: the three numbers of the element's status report.
        int iValue1 = 0;
        int iValue2 = -1;
        int iValue3 = -1;
    };

    virtual void UpdateAlarmInputState(const Param& param) = 0;
    virtual ~IAlarmInputObserver() = default;
};
} // namespace tessel
