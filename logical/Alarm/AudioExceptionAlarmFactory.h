#pragma once
// Audio exceptions, sharp rises and falls of a channel (command 0x1150, records of exactly 220 bytes):
// one channel record each.

#include "logical/Alarm/BaseAlarmFactory.h"
#include "logical/Alarm/RawAlarmTask.h"

#include <DaxoSDK/DaxoIntelAlarm.h>

namespace tessel
{
class CAudioExceptionAlarmFactory : public CBaseAlarmFactory
{
public:
    using RawAudioExceptionAlarm = CRawAlarmRecord<DAXO_AUDIOEXCEPTION_ALARM>;
    using CAudioExceptionAlarmTask = CRawAlarmTask<RawAudioExceptionAlarm>;

    void ReceiveRawData(int command, DAXO_ALARMER* alarmer, char* info, unsigned int length) override;

private:
    void ProduceEIT(const RawAudioExceptionAlarm& raw);
};
} // namespace tessel
