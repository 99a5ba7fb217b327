#pragma once
// A captured face (command 0x1112): a face capture record with a text of its attributes, or a face
// detection record when the device marks the event so.

#include "logical/Alarm/Alarm.h"
#include "logical/Alarm/BaseAlarmFactory.h"
#include "logical/Alarm/RawAlarmTask.h"

#include <DaxoSDK/DaxoFaceAlarm.h>

#include <string>

namespace tessel
{
namespace details
{
// "Capture Time:2020-3-7 9:5:2, Face ID:17, Face Score:85, Youth, Male, Wear Glasses, Dwell Time:3.5s "; a
// value that cannot be named gives its label with "Unknown".
std::string GetAlarmDetails(unsigned int captureTime, int faceID, int faceScore, int ageGroup, int gender, int glasses,
                            float dwellTime);
} // namespace details

class CFaceSnapAlarmResultFactory : public CBaseAlarmFactory
{
public:
    struct RawFaceSnapAlarm : CRawAlarmRecord<DAXO_FACESNAP_RESULT>
    {
        unsigned int uiPicID = ALARM_NO_ID;
    };
    using CFaceSnapAlarmTask = CRawAlarmTask<RawFaceSnapAlarm>;

    void ReceiveRawData(int command, DAXO_ALARMER* alarmer, char* info, unsigned int length) override;
    void ProduceEIT(const RawFaceSnapAlarm& raw);
};
} // namespace tessel
