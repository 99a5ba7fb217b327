#pragma once
// Traffic incidents (command 0x1115): one intelligent channel record per incident, with its picture.

#include "logical/Alarm/BaseAlarmFactory.h"
#include "logical/Alarm/RawAlarmTask.h"

#include <DaxoSDK/DaxoIntelAlarm.h>

namespace tessel
{
class CAIDAlarmFactory : public CBaseAlarmFactory
{
public:
    struct RawAIDAlarm : CRawAlarmRecord<DAXO_AID_ALARM>
    {
        unsigned int uiPicID = 0xFFFFFFFF; // the picture kept at reception
    };
    using CAIDAlarmTask = CRawAlarmTask<RawAIDAlarm>;

    void ReceiveRawData(int command, DAXO_ALARMER* alarmer, char* info, unsigned int length) override;

private:
    void ProduceEIT(const RawAIDAlarm& raw);
};
} // namespace tessel
