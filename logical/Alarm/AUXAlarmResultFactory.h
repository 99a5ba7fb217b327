#pragma once
// Auxiliary alarms of alarm hosts (command 0x2820): a PIR alarm on a video channel, a wireless alarm input
// or the help alarm input.

#include "logical/Alarm/BaseAlarmFactory.h"
#include "logical/Alarm/RawAlarmTask.h"

#include <DaxoSDK/DaxoAlarmHost.h>

namespace tessel
{
class CAUXAlarmResultFactory : public CBaseAlarmFactory
{
public:
    struct RawAUXAlarm : CRawAlarmRecord<tagDAXO_AUX_ALARM_RESULT>
    {
    };
    using CAUXAlarmTask = CRawAlarmTask<RawAUXAlarm>;

    // Takes only records of exactly their own length.
    void ReceiveRawData(int command, DAXO_ALARMER* alarmer, char* info, unsigned int length) override;
    void ProduceEIT(const RawAUXAlarm& raw);
};
} // namespace tessel
