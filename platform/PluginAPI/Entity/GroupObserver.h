#pragma once

#include <PluginAPI/Entity/BaseObserver.h>

#include <cstdint>
#include <string>

namespace tessel
{
// Observers of one group. Every group notification arrives on the notification thread.
class IGroupObserver : public IBaseObserver
{
public:
    // Kinds of Param; 7, 8 and 9 are not produced.
    enum Kind : int
    {
        GROUP_RENAMED = 0,
        CAMERA_ADDED = 1,
        CAMERA_REMOVED = 2,
        CAMERA_MOVED = 3,
        ALARM_INPUT_ADDED = 4,
        ALARM_INPUT_REMOVED = 5,
        ALARM_INPUT_MOVED = 6,
        REGION_ADDED = 10,
        REGION_REMOVED = 11,
        REGION_MOVED = 12,
        DOOR_ADDED = 13,
        DOOR_REMOVED = 14,
        DOOR_MOVED = 15,
        CHANNEL_CONTROLLER_ADDED = 16,
        CHANNEL_CONTROLLER_REMOVED = 17,
        CHANNEL_CONTROLLER_MOVED = 18,
        ALARM_OUTPUT_ADDED = 19,
        ALARM_OUTPUT_REMOVED = 20,
        ALARM_OUTPUT_MOVED = 21
    };

    struct Param
    {
        unsigned int uiGroupID = 0xFFFFFFFF;
        int iType = -1;
        std::string strText;                      // the new name for kind 0
        unsigned int uiCameraID = 0xFFFFFFFF;     // kinds 1 to 3
        unsigned int uiAlarmInputID = 0xFFFFFFFF; // kinds 4 to 6
        unsigned int uiReservedID = 0xFFFFFFFF;
        unsigned int uiElementID = 0xFFFFFFFF; // region, door, channel-controller or alarm-output node, kinds 10 to 21
        // The position the container reports for the added and moved kinds; all bits set otherwise.
        std::uint64_t ullSequence = static_cast<std::uint64_t>(-1);
    };

    virtual void UpdateGroupState(const Param& param) = 0;
    virtual ~IGroupObserver() = default;
};
} // namespace tessel
