#pragma once

#include <PluginAPI/Entity/DeviceElementStruct.h>

#include <string>

namespace tessel
{
// An alarm-input node's state for the user interface and the plug-ins. The defaults are those of a node
// with no element bound.
struct AlarmInputStruct : DeviceElementStruct
{
    AlarmInputStruct() { iStartAChanNo = 1; }

    unsigned int uiGroupID = 0xFFFFFFFF;
    std::string strGroupName;
    unsigned int uiAlarmInputID = 0xFFFFFFFF;
    std::string strAlarmInputName;
    unsigned int uiAbsAlarmInputID = 0xFFFFFFFF;
    int iAlarmInputType = 0;
    int iAlarmInputNo = -1;
    bool bOnline = false;
    int iRelatedChannelNo = -1;
};
} // namespace tessel
