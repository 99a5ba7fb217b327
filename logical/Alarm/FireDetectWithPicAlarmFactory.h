#pragma once
// Fire sources, smoke, and smoke with fire (command 0x4991) with up to two pictures: one fire, smoke or
// smoke-and-fire record each.

#include "logical/Alarm/BaseAlarmFactory.h"
#include "logical/Alarm/RawAlarmTask.h"

#include <DaxoSDK/DaxoIntelAlarm.h>

#include <string>

namespace tessel
{
namespace SmokeFireDetails
{
// One space, whatever the argument: the records carry no details of their own.
std::string GetAlarmDetails(int subType);
} // namespace SmokeFireDetails

class CFireDetectWithPicAlarmFactory : public CBaseAlarmFactory
{
public:
    struct RawFireDetectWithPicAlarm : CRawAlarmRecord<DAXO_FIRE_DETECTION_ALARM>
    {
        unsigned int uiPicID = 0xFFFFFFFF; // the pictures kept at reception
        unsigned int uiPicID2 = 0xFFFFFFFF;
    };
    using CFireDetectWithPicAlarmTask = CRawAlarmTask<RawFireDetectWithPicAlarm>;

    void ReceiveRawData(int command, DAXO_ALARMER* alarmer, char* info, unsigned int length) override;

private:
    void ProduceEIT(const RawFireDetectWithPicAlarm& raw);
};
} // namespace tessel
