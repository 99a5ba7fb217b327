#pragma once
// Ships crossing a camera's view (command 0x4521): one ship detection record with two pictures and a
// text of the detection time, the ship count and each ship's direction and measurements.

#include "logical/Alarm/Alarm.h"
#include "logical/Alarm/BaseAlarmFactory.h"
#include "logical/Alarm/RawAlarmTask.h"

#include <DaxoSDK/DaxoFaceAlarm.h>

#include <string>

namespace tessel
{
// "Ship Alarm Time:...Ship Number:3" and then each ship's direction, length, height, width and speed, all
// directly joined; at most the record's 20 ships.
std::string GetAlarmDetails(int shipCount, const tagDAXO_SHIPSDETECTION_ALARM& record);

class CShipsDetectionAlarmFactory : public CBaseAlarmFactory
{
public:
    struct RawShipsDetectionAlarm : CRawAlarmRecord<tagDAXO_SHIPSDETECTION_ALARM>
    {
        unsigned int uiPicID = ALARM_NO_ID;
        unsigned int uiPicID2 = ALARM_NO_ID;
    };
    using CShipsDetectionAlarmTask = CRawAlarmTask<RawShipsDetectionAlarm>;

    void ReceiveRawData(int command, DAXO_ALARMER* alarmer, char* info, unsigned int length) override;
    void ProduceEIT(const RawShipsDetectionAlarm& raw);
};
} // namespace tessel
