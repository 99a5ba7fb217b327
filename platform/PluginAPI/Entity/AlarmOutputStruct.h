#pragma once

#include <PluginAPI/Entity/DeviceElementStruct.h>

#include <string>

namespace tessel
{
// An alarm-output node's state for the user interface and the plug-ins. The defaults are those of a node
// with no element bound: then neither the plug-in ID nor the group is filled.
struct AlarmOutputStruct : DeviceElementStruct
{
    AlarmOutputStruct() { iStartAChanNo = 1; }

    unsigned int uiGroupID = 0xFFFFFFFF;
    std::string strGroupName;
    unsigned int uiAlarmOutputID = 0xFFFFFFFF;
    int iAlarmOutputNo = -1;
    std::string strAlarmOutputName;
    unsigned int uiAbsAlarmOutputID = 0xFFFFFFFF;
};
} // namespace tessel
