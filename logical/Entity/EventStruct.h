#pragma once

#include <PluginAPI/Entity/TriggerActionStruct.h>

namespace tessel
{
struct EventStruct : TriggerActionStruct
{
    EventStruct() = default;
    EventStruct(unsigned int eventType, bool alarmSound, bool sendEmail, bool eMap, bool video, bool tvWall,
                unsigned int cameraId, unsigned int soundId, bool enabled)
        : EventEnabled(enabled), EventType(eventType)
    {
        TriggerAlarmSound = alarmSound;
        TriggerSoundID = soundId;
        TriggerSendEmail = sendEmail;
        TriggerEMap = eMap;
        TriggerVideo = video;
        TriggerTVWall = tvWall;
        TriggerCameraID = cameraId;
    }

    bool EventEnabled = false;
    unsigned int EventType = 0xFFFFFFFF;
};
} // namespace tessel
