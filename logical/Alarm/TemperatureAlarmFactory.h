#pragma once
// A region's maximum, minimum or average temperature against its rule (command 0x5212): one temperature
// record with two pictures, the preset, the region and the current temperature.

#include "logical/Alarm/Alarm.h"
#include "logical/Alarm/BaseAlarmFactory.h"
#include "logical/Alarm/RawAlarmTask.h"

#include <DaxoSDK/DaxoFaceAlarm.h>

#include <string>

namespace tessel
{
// "Preset No.:1, Region No.:2, Alarm Level:Alarm, Alarm Type:Max. Temperature, Current
// Temperature36.5degreeCMore thanTriggering Temperature35degreeC"; codes outside the tables give no word.
std::string GetAlarmDetails(int level, int ruleKind, int comparison, float triggering, float current, int preset,
                            int region, int unit);
// The same with the two regions joined by " & ".
std::string GetAlarmDetails(int level, int ruleKind, int comparison, float triggering, float current, int preset,
                            int firstRegion, int secondRegion, int unit);

class CTemperatureAlarmFactory : public CBaseAlarmFactory
{
public:
    struct RawTemperatrueAlarm : CRawAlarmRecord<DAXO_THERMOMETRY_ALARM>
    {
        unsigned int uiPicID = ALARM_NO_ID;
        unsigned int uiPicID2 = ALARM_NO_ID;
    };
    using CTemperatrueAlarmTask = CRawAlarmTask<RawTemperatrueAlarm>;

    void ReceiveRawData(int command, DAXO_ALARMER* alarmer, char* info, unsigned int length) override;
    void ProduceEIT(const RawTemperatrueAlarm& raw);
};
} // namespace tessel
