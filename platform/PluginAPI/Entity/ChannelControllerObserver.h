#pragma once

#include <PluginAPI/Entity/BaseObserver.h>

#include <string>

namespace tessel
{
// Observers of one channel-controller node; the plug-ins implement it. Renames are the only notification
// and arrive on the notification thread.
class IChannelControllerObserver : public IBaseObserver
{
public:
    enum NoticeKind : int
    {
        RENAMED = 1
    };

    struct Param
    {
        unsigned int ChannelControllerID = 0xFFFFFFFF;
        int Kind = -1;
        std::string Name;
        int ControllerNo = -1;
    };

    virtual void UpdateChannelControllerState(const Param& param) = 0;
    virtual ~IChannelControllerObserver() = default;
};
} // namespace tessel
