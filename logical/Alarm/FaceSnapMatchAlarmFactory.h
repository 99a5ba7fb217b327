#pragma once
// Face capture comparisons turned into blocklist or allowlist face records. The centre creates and deletes
// this factory but routes no command to it (0x2902 goes to the face comparison factory).

#include "logical/Alarm/Alarm.h"
#include "logical/Alarm/BaseAlarmFactory.h"
#include "logical/Alarm/RawAlarmTask.h"

#include <DaxoSDK/DaxoFaceAlarm.h>

#include <string>

namespace tessel
{
namespace details
{
// The similarity in percent ("86%"), then the name, the gender and the age group texts, without separators.
std::string GetAlarmDetails(float similarity, int ageGroup, int gender, std::string name);
} // namespace details

class CFaceSnapMatchAlarmFactory : public CBaseAlarmFactory
{
public:
    struct RawFaceSnapMatchAlarm : CRawAlarmRecord<tagDAXO_VCA_FACESNAP_MATCH_ALARM>
    {
        unsigned int uiPicID = ALARM_NO_ID;  // scene
        unsigned int uiPicID2 = ALARM_NO_ID; // library face
        std::string strScenePicUrl;          // URL mode only
        std::string strLibraryPicUrl;
    };
    using CFaceSnapMatchAlarmTask = CRawAlarmTask<RawFaceSnapMatchAlarm>;

    void ReceiveRawData(int command, DAXO_ALARMER* alarmer, char* info, unsigned int length) override;
    void ProduceEIT(const RawFaceSnapMatchAlarm& raw);
};
} // namespace tessel
