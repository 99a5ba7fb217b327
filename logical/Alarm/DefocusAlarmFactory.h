#pragma once
// Defocused images of a camera (command 0x1151, records of exactly 216 bytes): one channel record each.

#include "logical/Alarm/BaseAlarmFactory.h"
#include "logical/Alarm/RawAlarmTask.h"

#include <DaxoSDK/DaxoIntelAlarm.h>

namespace tessel
{
class CDefocusAlarmFactory : public CBaseAlarmFactory
{
public:
    using RawDefocusAlarm = CRawAlarmRecord<DAXO_DEFOCUS_ALARM>;
    using CDefocusAlarmTask = CRawAlarmTask<RawDefocusAlarm>;

    void ReceiveRawData(int command, DAXO_ALARMER* alarmer, char* info, unsigned int length) override;

private:
    void ProduceEIT(const RawDefocusAlarm& raw);
};
} // namespace tessel
