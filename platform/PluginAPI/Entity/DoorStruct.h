#pragma once

#include <PluginAPI/Entity/DeviceElementStruct.h>

#include <string>

namespace tessel
{
// A door node's state for the plug-ins; the online state is asked of the node. The defaults are those of
// a node with no element bound: then neither the plug-in ID nor the group is filled.
struct DoorStruct : DeviceElementStruct
{
    DoorStruct() { iStartAChanNo = 1; }

    int GroupID = -1;
    std::string GroupName;
    unsigned int DoorID = 0xFFFFFFFF;
    int DoorNo = -1;
    std::string DoorName;
    unsigned int AbsDoorID = 0xFFFFFFFF;
};
} // namespace tessel
