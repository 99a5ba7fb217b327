#pragma once
// Analog sensor alarms of alarm hosts (command 0x1121): over and under the limits, and faults.

#include "logical/Alarm/BaseAlarmFactory.h"
#include "logical/Alarm/RawAlarmTask.h"

#include <DaxoSDK/DaxoAlarmHost.h>

namespace tessel
{
class CSensorAlarmFactory : public CBaseAlarmFactory
{
public:
    struct RawSensorAlarm : CRawAlarmRecord<tagDAXO_SENSOR_ALARM>
    {
    };
    using CSensorAlarmTask = CRawAlarmTask<RawSensorAlarm>;

    void ReceiveRawData(int command, DAXO_ALARMER* alarmer, char* info, unsigned int length) override;
    void ProduceEIT(const RawSensorAlarm& raw);
};
} // namespace tessel
