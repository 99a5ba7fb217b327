#pragma once

#include <PluginAPI/Entity/BaseObserver.h>

#include <string>

namespace tessel
{
// Observers of one door node; the plug-ins implement it. Every notification arrives on the notification
// thread.
class IDoorObserver : public IBaseObserver
{
public:
    enum NoticeKind : int
    {
        ONLINE = 0,
        OFFLINE = 1,
        RENAMED = 3,
        REMOVED = 1000
    };

    struct Param
    {
        unsigned int DoorID = 0xFFFFFFFF;
        int Kind = -1;
        std::string Name; // the new name for kind 3
        int DoorNo = -1;  // kind 3: the door's number
    };

    virtual void UpdateDoorState(const Param& param) = 0;
    virtual ~IDoorObserver() = default;
};
} // namespace tessel
