#pragma once
// Traffic statistics with an incident (command 0x1113): one intelligent channel record per incident, with
// the first alarm picture among the record's pictures.

#include "logical/Alarm/BaseAlarmFactory.h"
#include "logical/Alarm/RawAlarmTask.h"

#include <DaxoSDK/DaxoIntelAlarm.h>

namespace tessel
{
class CTPSAlarmFactory : public CBaseAlarmFactory
{
public:
    struct RawTPSAlarm : CRawAlarmRecord<DAXO_TPS_ALARM>
    {
        unsigned int uiPicID = 0xFFFFFFFF; // the picture kept at reception
    };
    using CTPSAlarmTask = CRawAlarmTask<RawTPSAlarm>;

    void ReceiveRawData(int command, DAXO_ALARMER* alarmer, char* info, unsigned int length) override;

private:
    void ProduceEIT(const RawTPSAlarm& raw);
};
} // namespace tessel
