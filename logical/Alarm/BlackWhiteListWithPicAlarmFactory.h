#pragma once
// A plate found in the device's block or allow list (command 0x3059): one list record with its picture.

#include "logical/Alarm/Alarm.h"
#include "logical/Alarm/BaseAlarmFactory.h"
#include "logical/Alarm/RawAlarmTask.h"

#include <DaxoSDK/DaxoFaceAlarm.h>

#include <string>

namespace tessel
{
namespace details
{
// "Plate No: AB123 " (a plain ": " and one trailing space); colour and type are not shown.
std::string GetAlarmDetails(const std::string& plate, int colour, int type);
} // namespace details

class CBlackWhiteListWithPicAlarmFactory : public CBaseAlarmFactory
{
public:
    struct RawBlackWhiteListWithPicAlarm : CRawAlarmRecord<DAXO_VEHICLE_LIST_ALARM>
    {
        unsigned int uiPicID = ALARM_NO_ID;
    };
    using CBlackWhiteListWithPicAlarmTask = CRawAlarmTask<RawBlackWhiteListWithPicAlarm>;

    void ReceiveRawData(int command, DAXO_ALARMER* alarmer, char* info, unsigned int length) override;
    void ProduceEIT(const RawBlackWhiteListWithPicAlarm& raw);
};
} // namespace tessel
