#pragma once
// Scene changes of a camera (command 0x1130, records of exactly 280 bytes): one channel record each.

#include "logical/Alarm/BaseAlarmFactory.h"
#include "logical/Alarm/RawAlarmTask.h"

#include <DaxoSDK/DaxoIntelAlarm.h>

namespace tessel
{
class CSceneChangeAlarmFactory : public CBaseAlarmFactory
{
public:
    using RawSceneChangeAlarm = CRawAlarmRecord<DAXO_SCENECHANGE_ALARM>;
    using CSceneChangeAlarmTask = CRawAlarmTask<RawSceneChangeAlarm>;

    void ReceiveRawData(int command, DAXO_ALARMER* alarmer, char* info, unsigned int length) override;

private:
    void ProduceEIT(const RawSceneChangeAlarm& raw);
};
} // namespace tessel
