#pragma once
// Video intercom alarms (command 0x1133): zone alarms, tampering, hijacking, door and lock failures, SOS and
// talk requests, smart-lock alarms. An analog indoor station is named after its room.

#include "logical/Alarm/BaseAlarmFactory.h"
#include "logical/Alarm/RawAlarmTask.h"

#include <DaxoSDK/DaxoVideoIntercom.h>

#include <string>

namespace tessel
{
class CVideoIntercomAlarmFactory : public CBaseAlarmFactory
{
public:
    struct RawVideoIntercomAlarm : CRawAlarmRecord<tagDAXO_VIDEO_INTERCOM_ALARM>
    {
    };
    using CVideoIntercomAlarmTask = CRawAlarmTask<RawVideoIntercomAlarm>;

    void ReceiveRawData(int command, DAXO_ALARMER* alarmer, char* info, unsigned int length) override;
    void ProduceEIT(const RawVideoIntercomAlarm& raw);
};

namespace details
{
// The alarm's name: the alarm type's text, for a zone alarm followed by "_" and the zone's text.
std::string GetAlarmInfo(const tagDAXO_VIDEO_INTERCOM_ALARM& alarm);
// True for the device number of an analog indoor station, which the organisation data names by room.
bool IsAnalogIndoorStation(const std::string& deviceNo);
} // namespace details
} // namespace tessel
