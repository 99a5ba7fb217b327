#pragma once
// The temperature of a face (command 0x4994): one body thermometry record with two pictures and the
// measured and triggering temperatures.

#include "logical/Alarm/Alarm.h"
#include "logical/Alarm/BaseAlarmFactory.h"
#include "logical/Alarm/RawAlarmTask.h"

#include <DaxoSDK/DaxoFaceAlarm.h>

#include <string>

namespace tessel
{
namespace FaceThermometryDetails
{
// "Detection Type:Body Thermometry, Current Temperature:37.3degreeC, Triggering Temperature:37.3degreeC";
// the ", " and ":" here are fixed, not translated.
std::string GetAlarmDetails(const tagDAXO_FACE_THERMOMETRY_ALARM& record, float triggeringTemperature,
                            float currentTemperature);
// "Body Thermometry" for 1, "Non-Body Thermometry" for 0, empty otherwise.
std::string GetDetectionState(int state);
// "degreeC" for 0, "degreeF" for 1, "K" for 2, empty otherwise.
std::string GetTemperatureUnit(int unit);
} // namespace FaceThermometryDetails

class CFaceThermometryAlarmFactory : public CBaseAlarmFactory
{
public:
    struct RawFaceThermometryAlarm : CRawAlarmRecord<tagDAXO_FACE_THERMOMETRY_ALARM>
    {
        unsigned int uiPicID = ALARM_NO_ID;
        unsigned int uiPicID2 = ALARM_NO_ID;
    };
    using CFaceThermometryAlarmTask = CRawAlarmTask<RawFaceThermometryAlarm>;

    void ReceiveRawData(int command, DAXO_ALARMER* alarmer, char* info, unsigned int length) override;
    void ProduceEIT(const RawFaceThermometryAlarm& raw);
};
} // namespace tessel
