#include "logical/Alarm/FaceSnapAlarmResultFactory.h"

#include "logical/Alarm/ChannelAlarm.h"
#include "logical/Alarm/IntelAlarmSteps.h"
#include "logical/Alarm/IntelAlarmTime.h"
#include "logical/Alarm/IntelligentAlarm.h"
#include "logical/Common/AlarmDetailsTranslation.h"
#include "logical/Common/ConvertUtil.h"

#include <ctime>

namespace tessel
{
namespace details
{
std::string GetAlarmDetails(unsigned int captureTime, int faceID, int faceScore, int ageGroup, int gender, int glasses,
                            float dwellTime)
{
    const AlarmDetailsTranslation& t = g_struAlarmDetailsTranslation;
    const std::string& unknown = t.m_strUnknownColor;
    std::string age = IntelSteps::AgeGroupWord(ageGroup);
    if (age.empty())
    {
        age = t.m_strAgeGroup + unknown;
    }
    std::string sex = gender == 1 ? t.m_strMale : gender == 2 ? t.m_strFemale : t.m_strGender + t.m_strColon + unknown;
    // The opposite codes of the comparison record: here 1 is without glasses.
    std::string glass = glasses == 1   ? t.m_strNoGlasses
                        : glasses == 2 ? t.m_strWearGlasses
                                       : t.m_strWearGlasses + t.m_strColon + unknown;
    return t.m_strCaptureTime + t.m_strColon + GetTimeFromSDK(captureTime) + t.m_strComma + t.m_strFaceID +
           t.m_strColon + IntToStdString(faceID) + t.m_strComma + t.m_strFaceScore + t.m_strColon +
           IntToStdString(faceScore) + t.m_strComma + age + t.m_strComma + sex + t.m_strComma + glass + t.m_strComma +
           t.m_strDwellTime + t.m_strColon + FloatToStdString(dwellTime) + t.m_strSecondUnit + " ";
}
} // namespace details

void CFaceSnapAlarmResultFactory::ReceiveRawData(int command, DAXO_ALARMER* alarmer, char* info, unsigned int length)
{
    IntelSteps::ReceiveOnePictureRecord<RawFaceSnapAlarm>(
        "CFaceSnapAlarmResultFactory", this, command, alarmer, info, length,
        [](const DAXO_FACESNAP_RESULT& record) {
            return IntelSteps::RecordPicture{record.pFacePicBuffer, record.dwFacePicLen};
        });
}

void CFaceSnapAlarmResultFactory::ProduceEIT(const RawFaceSnapAlarm& raw)
{
    const DAXO_FACESNAP_RESULT& record = raw.struRecord;
    const unsigned int channelNo = IntelSteps::ExtendedOrIPChannel(record.wChannel, record.byChannel);
    AbstractChannelStruct channel;
    if (!IntelSteps::FindIntelChannel(channel, channelNo, raw.GetLoginID()) || record.byEventKind > 1)
    {
        details::FreeKeptPicture(raw.uiPicID);
        return;
    }
    if (record.byEventKind == 1)
    {
        IntelSteps::PushWithPictures(
            [&]
            { return IntelSteps::NewTypedChannelRecord<CIntelAlarm>(1001, channel, std::time(nullptr), raw.uiPicID); },
            {raw.uiPicID});
        return;
    }
    IntelSteps::PushChannelRecord<CFaceSnapIntelAlarm>(
        {raw.uiPicID}, channel,
        details::GetAlarmDetails(record.dwAbsTime, record.iFaceID, record.iFaceScore, record.byAgeGroup, record.bySex,
                                 record.byEyeGlass, record.fStayDuration),
        raw.uiPicID);
}
} // namespace tessel
