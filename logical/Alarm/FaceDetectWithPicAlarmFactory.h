#pragma once
// A detected face with its picture (command 0x4010): one face detection record with the picture.

#include "logical/Alarm/Alarm.h"
#include "logical/Alarm/BaseAlarmFactory.h"
#include "logical/Alarm/RawAlarmTask.h"

#include <DaxoSDK/DaxoFaceAlarm.h>

namespace tessel
{
class CFaceDetectWithPicAlarmFactory : public CBaseAlarmFactory
{
public:
    struct RawFaceDetectWithPicAlarm : CRawAlarmRecord<DAXO_FACE_DETECTION>
    {
        unsigned int uiPicID = ALARM_NO_ID;
    };
    using CFaceDetectWithPicAlarmTask = CRawAlarmTask<RawFaceDetectWithPicAlarm>;

    void ReceiveRawData(int command, DAXO_ALARMER* alarmer, char* info, unsigned int length) override;
    void ProduceEIT(const RawFaceDetectWithPicAlarm& raw);
};
} // namespace tessel
