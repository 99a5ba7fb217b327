#pragma once
// The temperature difference of two regions against its rule (command 0x5211): one temperature-difference
// record with two pictures.

#include "logical/Alarm/Alarm.h"
#include "logical/Alarm/BaseAlarmFactory.h"
#include "logical/Alarm/RawAlarmTask.h"
#include "logical/Alarm/TemperatureAlarmFactory.h"

#include <DaxoSDK/DaxoFaceAlarm.h>

namespace tessel
{
class CTemperatureDiffAlarmFactory : public CBaseAlarmFactory
{
public:
    struct RawTemperatrueDiffAlarm : CRawAlarmRecord<DAXO_THERMOMETRY_DIFF_ALARM>
    {
        unsigned int uiPicID = ALARM_NO_ID;
        unsigned int uiPicID2 = ALARM_NO_ID;
    };
    using CTemperatrueDiffAlarmTask = CRawAlarmTask<RawTemperatrueDiffAlarm>;

    void ReceiveRawData(int command, DAXO_ALARMER* alarmer, char* info, unsigned int length) override;
    void ProduceEIT(const RawTemperatrueDiffAlarm& raw);
};
} // namespace tessel
