#pragma once
// The look-ups the alarm centre makes to link a record to a camera: the group manager's nodes and the UI
// data controller's facade. Camera IDs are 0xFFFFFFFF for none.

#include "logical/Alarm/Alarm.h"

#include <string>
#include <vector>

namespace tessel
{
class IAlarmNodeLookup
{
public:
    virtual ~IAlarmNodeLookup() = default;

    // EVENT_NONE when the alarm type has no linkage settings.
    virtual Event::EventType AlarmTypeToEventType(Alarm::AlarmType type) const = 0;
    // Camera node by channel GUID and plug-in ID: its own camera ID and the camera linked to `event`.
    virtual bool FindCameraByChannelGUID(const std::string& channelGUID, const std::string& pluginID,
                                         Event::EventType event, unsigned int& ownCameraID,
                                         unsigned int& linkedCameraID) const = 0;
    // Alarm-input node by device-layer alarm input GUID and plug-in ID: the camera linked to `event`.
    virtual bool FindAlarmInputByGUID(const std::string& alarmInputGUID, const std::string& pluginID,
                                      Event::EventType event, unsigned int& linkedCameraID) const = 0;
    // Cloud camera node by channel ID and plug-in ID.
    virtual bool FindCameraByChannelID(unsigned int channelID, const std::string& pluginID,
                                       unsigned int& ownCameraID) const = 0;
    // The multi-camera linkage of a region for `event`; false when the facade knows no such region.
    virtual bool GetRegionLinkedCameras(const std::string& deviceGUID, Device::DeviceCategory category,
                                        unsigned int regionNo, Event::EventType event,
                                        std::vector<unsigned int>& cameraIDs) const = 0;
    // Linkage of an access-control object (object types 13 to 17) through the maker-device manager; true
    // when the object was found and its linkage read. The object is handed back before returning.
    virtual bool GetAcsObjectLinkedCamera(IAlarm::ObjectType type, const std::string& objectGUID,
                                          Event::EventType event, unsigned int& linkedCameraID) const = 0;
    virtual bool GetCameraIDByDeviceAndChannelNo(const std::string& deviceGUID, Device::DeviceCategory category,
                                                 int channelNo, unsigned int& cameraID) const = 0;
};
} // namespace tessel
