#pragma once
// Behaviour rules triggered at once (command 0x1107): one intelligent channel record per listed rule, in
// list order.

#include "logical/Alarm/BaseAlarmFactory.h"
#include "logical/Alarm/RawAlarmTask.h"

#include <DaxoSDK/DaxoIntelAlarm.h>

namespace tessel
{
class CRuleAlarmFactory : public CBaseAlarmFactory
{
public:
    struct RawRuleAlarm : CRawAlarmRecord<DAXO_RULE_ALARM>
    {
        unsigned int uiPicID = 0xFFFFFFFF; // rules carry no picture
    };
    using CRuleAlarmTask = CRawAlarmTask<RawRuleAlarm>;

    void ReceiveRawData(int command, DAXO_ALARMER* alarmer, char* info, unsigned int length) override;

private:
    void ProduceEIT(const RawRuleAlarm& raw);
};
} // namespace tessel
