#pragma once

#include <PluginAPI/Entity/DeviceElementStruct.h>

#include <string>

namespace tessel
{
// A channel-controller node's state for the plug-ins. The defaults are those of a node with no element
// bound: then neither the plug-in ID nor the group is filled.
struct ChannelControllerStruct : DeviceElementStruct
{
    ChannelControllerStruct() { iStartAChanNo = 1; }

    int GroupID = -1;
    std::string GroupName;
    unsigned int ChannelControllerID = 0xFFFFFFFF;
    int ControllerNo = -1;
    std::string ChannelControllerName;
    unsigned int AbsControllerID = 0xFFFFFFFF;
};
} // namespace tessel
