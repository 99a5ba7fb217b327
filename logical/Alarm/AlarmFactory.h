#pragma once
// First-generation classic device alarms (command 0x1100): records of exactly 216 bytes, 16 channels and
// 16 disks.

#include "logical/Alarm/BaseAlarmFactory.h"
#include "logical/Alarm/RawAlarmTask.h"

#include <DaxoSDK/DaxoDeviceAlarm.h>

namespace tessel
{
class CAlarmFactory : public CBaseAlarmFactory
{
public:
    struct RawAlarm : CRawAlarmRecord<DAXO_ALARMINFO>
    {
    };
    using CAlarmTask = CRawAlarmTask<RawAlarm>;

    void ReceiveRawData(int command, DAXO_ALARMER* alarmer, char* info, unsigned int length) override;

private:
    void ProduceEIT(const RawAlarm& raw);
};
} // namespace tessel
