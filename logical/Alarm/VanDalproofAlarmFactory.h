#pragma once
// Vandal-proof alarms of camera channels (command 0x4013): one intelligent channel alarm per report.

#include "logical/Alarm/BaseAlarmFactory.h"
#include "logical/Alarm/RawAlarmTask.h"
#include <PluginAPI/Alarm/AlarmDefine.h>

#include <DaxoSDK/DaxoDeviceEvent.h>

namespace tessel
{
class CVanDalproofAlarmFactory : public CBaseAlarmFactory
{
public:
    struct RawVanDalproofAlarm : CRawAlarmRecord<tagDAXO_VANDALPROOF_ALARM>
    {
        unsigned int uiPicID = 0xFFFFFFFF; // the report carries no picture
    };
    using CVanDalproofAlarmTask = CRawAlarmTask<RawVanDalproofAlarm>;

    void ReceiveRawData(int command, DAXO_ALARMER* alarmer, char* info, unsigned int length) override;
    void ProduceEIT(const RawVanDalproofAlarm& raw);
};
} // namespace tessel
