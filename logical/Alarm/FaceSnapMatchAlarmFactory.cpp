#include "logical/Alarm/FaceSnapMatchAlarmFactory.h"

#include "logical/Alarm/AlarmImageUploader.h"
#include "logical/Alarm/IntelAlarmSteps.h"
#include "logical/Alarm/IntelligentAlarm.h"
#include "logical/Common/AlarmDetailsTranslation.h"
#include "logical/InterfaceSet.h"

#include <Tamber/Singleton.h>

#include <new>

namespace tessel
{
namespace details
{
std::string GetAlarmDetails(float similarity, int ageGroup, int gender, std::string name)
{
    const AlarmDetailsTranslation& t = g_struAlarmDetailsTranslation;
    std::string text = IntelSteps::SimilarityText(similarity);
    if (!text.empty())
    {
        text += "%";
    }
    return text + name +
           (gender == 1   ? t.m_strMale
            : gender == 2 ? t.m_strFemale
                          : std::string()) +
           IntelSteps::AgeGroupWord(ageGroup);
}
} // namespace details

void CFaceSnapMatchAlarmFactory::ReceiveRawData(int command, DAXO_ALARMER* alarmer, char* info, unsigned int length)
{
    CFaceSnapMatchAlarmTask* task = TakeRecordTask<RawFaceSnapMatchAlarm>(
        "CFaceSnapMatchAlarmFactory", [this](const RawFaceSnapMatchAlarm& raw) { ProduceEIT(raw); }, command, alarmer,
        info, length);
    if (task == nullptr)
    {
        return;
    }
    RawFaceSnapMatchAlarm& raw = task->GetRaw();
    const tagDAXO_VCA_FACESNAP_MATCH_ALARM& record = raw.struRecord;
    if (record.byPicTransType == 1)
    {
        try
        {
            raw.strScenePicUrl = IntelSteps::CopyDeviceText(record.pSnapPicBuffer, record.dwSnapPicLen);
            raw.strLibraryPicUrl = IntelSteps::CopyDeviceText(record.pModelPicBuffer, record.dwModelPicLen);
        }
        catch (const std::bad_alloc&)
        {
            delete task;
            details::LogAlarmTaskNoMemory("CFaceSnapMatchAlarmFactory", command);
            return;
        }
    }
    else if (record.byPicTransType == 0 && record.dwSnapPicLen != 0)
    {
        IntelSteps::KeepTwoPictures(record.pSnapPicBuffer, record.dwSnapPicLen, record.pModelPicBuffer,
                                    record.dwModelPicLen, raw.uiPicID, raw.uiPicID2);
    }
    const unsigned int picID1 = raw.uiPicID;
    const unsigned int picID2 = raw.uiPicID2;
    IntelSteps::PostOrFreePictures(task, {picID1, picID2});
}

void CFaceSnapMatchAlarmFactory::ProduceEIT(const RawFaceSnapMatchAlarm& raw)
{
    const tagDAXO_VCA_FACESNAP_MATCH_ALARM& record = raw.struRecord;
    AbstractChannelStruct channel;
    if (!IntelSteps::FindChannelOrDrop(channel, record.byChannel, raw.GetLoginID(), {raw.uiPicID, raw.uiPicID2},
                                       TESSEL_INTEL_HERE))
    {
        return;
    }
    unsigned int picID1 = raw.uiPicID;
    unsigned int picID2 = raw.uiPicID2;
    if (record.byPicTransType == 1)
    {
        AbstractDeviceStruct device;
        Tamber::CSingleton<CInterfaceSet>::Instance()->GetAbstractDeviceStructByDeviceID(device, channel.uiDeviceID);
        unsigned char* scene = nullptr;
        unsigned int sceneLength = 0;
        unsigned char* library = nullptr;
        unsigned int libraryLength = 0;
        IntelSteps::DownloadPicture(scene, sceneLength, raw.strScenePicUrl, device);
        IntelSteps::DownloadPicture(library, libraryLength, raw.strLibraryPicUrl, device);
        IntelSteps::KeepTwoPictures(scene, sceneLength, library, libraryLength, picID1, picID2);
        IntelSteps::FreeDownloadedPicture(scene);
        IntelSteps::FreeDownloadedPicture(library);
    }
    const std::string text = details::GetAlarmDetails(record.fSimilarity, record.byAgeGroup, record.bySex,
                                                      IntelSteps::FixedText(record.szName));
    switch (record.byListType)
    {
    case 2:
        IntelSteps::PushChannelRecord<CFaceSnapBlackListIntelAlarm>({picID1, picID2}, channel, text, picID1, picID2);
        break;
    case 1:
        IntelSteps::PushChannelRecord<CFaceSnapWhiteListIntelAlarm>({picID1, picID2}, channel, text, picID1, picID2);
        break;
    default:
        IntelSteps::FreeKeptPictures({picID1, picID2});
        break;
    }
}
} // namespace tessel
