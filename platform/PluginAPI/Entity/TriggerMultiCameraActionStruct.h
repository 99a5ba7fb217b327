#pragma once

#include <vector>

namespace tessel
{
// The linkage of one event of a region: the actions and the cameras an alarm of that event triggers. The
// device layer keeps it; the node only passes it on.
struct TriggerMultiCameraActionStruct
{
    bool TriggerAlarmSound = false;
    bool TriggerSendEmail = false;
    bool TriggerEMap = false;
    bool TriggerVideo = false;
    bool TriggerTVWall = false;
    std::vector<unsigned int> TriggerCameraIDs;
    unsigned int TriggerSoundID = 0xFFFFFFFF; // 0xFFFFFFFF: no linkage
};
} // namespace tessel
