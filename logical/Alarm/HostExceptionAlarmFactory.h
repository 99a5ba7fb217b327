#pragma once
// Exceptions of an alarm host (command 0x1123): at most one extra-information record per exception, the
// exception code as its text.

#include "logical/Alarm/BaseAlarmFactory.h"
#include "logical/Alarm/RawAlarmTask.h"

#include <DaxoSDK/DaxoStorageAlarm.h>

namespace tessel
{
class CHostExceptionAlarmFactory : public CBaseAlarmFactory
{
public:
    using RawHostExceptionAlarm = CRawAlarmRecord<DAXO_ALARMHOST_EXCEPTION_ALARM>;
    using CHostExceptionAlarmTask = CRawAlarmTask<RawHostExceptionAlarm>;

    void ReceiveRawData(int command, DAXO_ALARMER* alarmer, char* info, unsigned int length) override;
    void ProduceEIT(const RawHostExceptionAlarm& raw);
};
} // namespace tessel
