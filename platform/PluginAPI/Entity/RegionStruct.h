#pragma once

#include <PluginAPI/Entity/DeviceElementStruct.h>

#include <string>

namespace tessel
{
// A region node's state for the plug-ins. The defaults are those of a node with no region bound: then
// neither the plug-in ID nor the group is filled.
struct RegionStruct : DeviceElementStruct
{
    RegionStruct() { iStartAChanNo = 1; }

    int iGroupID = -1;
    std::string strGroupName;
    unsigned int uiRegionID = 0xFFFFFFFF;
    int iRegionNo = -1;
    std::string strRegionName;
    bool bOnline = false;
    int iStateValue = -1;
    unsigned int uiAbsRegionID = 0xFFFFFFFF;
};
} // namespace tessel
