#pragma once
// Analog values uploaded by alarm hosts (command 0x1120): "sensor#value" as the details text.

#include "logical/Alarm/BaseAlarmFactory.h"
#include "logical/Alarm/RawAlarmTask.h"

#include <DaxoSDK/DaxoAlarmHost.h>

namespace tessel
{
class CSensorValueUploadAlarmFactory : public CBaseAlarmFactory
{
public:
    struct RawSensorValueUploadAlarm : CRawAlarmRecord<tagDAXO_SENSOR_VALUE_UPLOAD>
    {
    };
    using CSensorValueUploadAlarmTask = CRawAlarmTask<RawSensorValueUploadAlarm>;

    void ReceiveRawData(int command, DAXO_ALARMER* alarmer, char* info, unsigned int length) override;
    void ProduceEIT(const RawSensorValueUploadAlarm& raw);
};
} // namespace tessel
