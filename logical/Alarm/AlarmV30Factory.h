#pragma once
// Second-generation classic device alarms (command 0x4000): records of exactly 268 bytes, 64 channels and
// 33 disks; also the alarms the client raises itself for a device (device offline).

#include "logical/Alarm/BaseAlarmFactory.h"
#include "logical/Alarm/RawAlarmTask.h"

#include <DaxoSDK/DaxoDeviceAlarm.h>

namespace tessel
{
class CAlarmV30Factory : public CBaseAlarmFactory
{
public:
    struct RawAlarmV30 : CRawAlarmRecord<DAXO_ALARMINFO_V30>
    {
    };
    using CAlarmV30Task = CRawAlarmTask<RawAlarmV30>;

    void ReceiveRawData(int command, DAXO_ALARMER* alarmer, char* info, unsigned int length) override;

private:
    void ProduceEIT(const RawAlarmV30& raw);
};
} // namespace tessel
