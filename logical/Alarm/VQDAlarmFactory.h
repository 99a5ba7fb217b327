#pragma once
// A channel that failed a video quality diagnosis (command 0x6000, records of exactly 64 bytes).

#include "logical/Alarm/BaseAlarmFactory.h"
#include "logical/Alarm/RawAlarmTask.h"

#include <DaxoSDK/DaxoIntelAlarm.h>

namespace tessel
{
class CVQDAlarmFactory : public CBaseAlarmFactory
{
public:
    using RawVQDAlarm = CRawAlarmRecord<DAXO_VQD_ALARM>;
    using CVQDAlarmTask = CRawAlarmTask<RawVQDAlarm>;

    void ReceiveRawData(int command, DAXO_ALARMER* alarmer, char* info, unsigned int length) override;

private:
    void ProduceEIT(const RawVQDAlarm& raw);
};
} // namespace tessel
