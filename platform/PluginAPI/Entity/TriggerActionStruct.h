#pragma once

namespace tessel
{
// The linkage of one event of a node.
struct TriggerActionStruct
{
    bool TriggerAlarmSound = false;
    unsigned int TriggerSoundID = 0xFFFFFFFF;
    bool TriggerSendEmail = false;
    bool TriggerEMap = false;
    bool TriggerVideo = false;
    bool TriggerTVWall = false;
    unsigned int TriggerCameraID = 0xFFFFFFFF; // 0xFFFFFFFF: no linked camera
    // Whether the linkage is switched on: a device's exception event of type 36 is listed only then.
    bool TriggerEnable = false;
};
} // namespace tessel
