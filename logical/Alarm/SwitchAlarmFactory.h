#pragma once
// Switch alarms of alarm hosts (command 0x1122): short circuit, circuit break, abnormity.

#include "logical/Alarm/BaseAlarmFactory.h"
#include "logical/Alarm/RawAlarmTask.h"

#include <DaxoSDK/DaxoAlarmHost.h>

namespace tessel
{
class CSwitchAlarmFactory : public CBaseAlarmFactory
{
public:
    struct RawSwitchAlarm : CRawAlarmRecord<tagDAXO_SWITCH_ALARM>
    {
    };
    using CSwitchAlarmTask = CRawAlarmTask<RawSwitchAlarm>;

    void ReceiveRawData(int command, DAXO_ALARMER* alarmer, char* info, unsigned int length) override;
    void ProduceEIT(const RawSwitchAlarm& raw);
};
} // namespace tessel
