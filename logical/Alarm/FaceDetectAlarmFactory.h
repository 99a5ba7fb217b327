#pragma once
// Face events of a channel (command 0x1106): abnormal, normal or several faces, sunglasses, a phone in use;
// one intelligent channel record with the picture and no details.

#include "logical/Alarm/Alarm.h"
#include "logical/Alarm/BaseAlarmFactory.h"
#include "logical/Alarm/RawAlarmTask.h"

#include <DaxoSDK/DaxoFaceAlarm.h>

namespace tessel
{
class CFaceDetectAlarmFactory : public CBaseAlarmFactory
{
public:
    struct RawFaceDetectAlarm : CRawAlarmRecord<DAXO_FACEDETECT_ALARM>
    {
        unsigned int uiPicID = ALARM_NO_ID;
    };
    using CFaceDetectAlarmTask = CRawAlarmTask<RawFaceDetectAlarm>;

    void ReceiveRawData(int command, DAXO_ALARMER* alarmer, char* info, unsigned int length) override;
    void ProduceEIT(const RawFaceDetectAlarm& raw);
};
} // namespace tessel
