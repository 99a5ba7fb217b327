#pragma once
// Alarms of external equipment a device supervises (command 0x1128): the kind names the alarm type, three
// numbers of the report are its extra information.

#include "logical/Alarm/BaseAlarmFactory.h"
#include "logical/Alarm/RawAlarmTask.h"

#include <DaxoSDK/DaxoAlarmHost.h>

namespace tessel
{
class CExternalDeviceAlarmFactory : public CBaseAlarmFactory
{
public:
    struct ExternalDeviceAlarm : CRawAlarmRecord<tagDAXO_EXTERNAL_DEVICE_ALARM>
    {
    };
    using CExternalDeviceAlarmTask = CRawAlarmTask<ExternalDeviceAlarm>;

    void ReceiveRawData(int command, DAXO_ALARMER* alarmer, char* info, unsigned int length) override;
    void ProduceEIT(const ExternalDeviceAlarm& raw);
};
} // namespace tessel
