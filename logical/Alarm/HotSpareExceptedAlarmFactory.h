#pragma once
// Exceptions of a device's hot spare (command 0x4006): one device-level record per event.

#include "logical/Alarm/BaseAlarmFactory.h"
#include "logical/Alarm/RawAlarmTask.h"

#include <DaxoSDK/DaxoStorageAlarm.h>

namespace tessel
{
class CHotSpareExceptedAlarmFactory : public CBaseAlarmFactory
{
public:
    using RawHotSpareExceptionAlarm = CRawAlarmRecord<DAXO_HOT_SPARE_EXCEPTION_ALARM>;
    using CHotSpareExceptedAlarmTask = CRawAlarmTask<RawHotSpareExceptionAlarm>;

    // A record whose own size differs from the length handed over is dropped without a word.
    void ReceiveRawData(int command, DAXO_ALARMER* alarmer, char* info, unsigned int length) override;
    void ProduceEIT(const RawHotSpareExceptionAlarm& raw);
};
} // namespace tessel
