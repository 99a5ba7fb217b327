#pragma once
// Face comparisons (command 0x2902): the captured face, the matched library face and the scene, with the
// matched person's attributes, a details text and a filled information record. The pictures come in
// memory or as URLs; in URL mode the captured face is cut out of the downloaded scene.

#include "logical/Alarm/Alarm.h"
#include "logical/Alarm/BaseAlarmFactory.h"
#include "logical/Alarm/RawAlarmTask.h"
#include <PluginAPI/Alarm/AlarmPictureBufferInfo.h>
#include <PluginAPI/Alarm/IntelAlarmInfoStruct.h>

#include <DaxoSDK/DaxoFaceAlarm.h>

#include <string>
#include <vector>

namespace tessel
{
namespace details
{
// Fills the information record from the match and its two documents and returns the details text
// ("Age Group:Youth, Wear Glasses, Name:Person 1, Similarity:86%, Gender:Male, ...").
std::string GetAlarmDetails(IntelAlarmInfoStruct& info, const tagDAXO_VCA_FACESNAP_MATCH_ALARM& record,
                            const unsigned char* personDocument, const unsigned int& personLength,
                            const unsigned char* libraryDocument, const unsigned int& libraryLength);

// The part of the scene shown as the captured face: three times the face region each way, from one face
// width left of and one face height above it, clamped to the scene; all zeros for no region.
AlarmPictureRect FaceCutOutRect(float x, float y, float width, float height);
} // namespace details

class CFaceContrastAlarmFactory : public CBaseAlarmFactory
{
public:
    CFaceContrastAlarmFactory();

    struct RawFaceContrastAlarm : CRawAlarmRecord<tagDAXO_VCA_FACESNAP_MATCH_ALARM>
    {
        unsigned int uiFacePicID = ALARM_NO_ID;
        std::vector<unsigned int> vecPicIDs;               // memory mode: library face, scene
        std::vector<AlarmPictureBufferInfo> vecPicBuffers; // memory mode: captured face, library face
        std::string strPersonInfoExtend;
        std::string strFDDescription;
        std::string strScenePicUrl; // URL mode
        std::string strLibraryPicUrl;
    };
    using CFaceContrastAlarmTask = CRawAlarmTask<RawFaceContrastAlarm>;

    void ReceiveRawData(int command, DAXO_ALARMER* alarmer, char* info, unsigned int length) override;
    void ProduceEIT(const RawFaceContrastAlarm& raw);
};
} // namespace tessel
