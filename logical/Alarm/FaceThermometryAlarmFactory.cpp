#include "logical/Alarm/FaceThermometryAlarmFactory.h"

#include "logical/Alarm/IntelAlarmSteps.h"
#include "logical/Alarm/IntelligentAlarm.h"
#include "logical/Common/AlarmDetailsTranslation.h"
#include "logical/Common/ConvertUtil.h"

namespace tessel
{
namespace FaceThermometryDetails
{
std::string GetAlarmDetails(const tagDAXO_FACE_THERMOMETRY_ALARM& record, float triggeringTemperature,
                            float currentTemperature)
{
    const AlarmDetailsTranslation& t = g_struAlarmDetailsTranslation;
    const std::string unit = GetTemperatureUnit(record.byTemperatureUnit);
    return t.m_strDetectionType + ":" + GetDetectionState(record.byDetectionType) + ", " + t.m_strCurrentTemperature +
           ":" + FloatToStdString(currentTemperature) + unit + ", " + t.m_strTriggeringTemperature + ":" +
           FloatToStdString(triggeringTemperature) + unit;
}

std::string GetDetectionState(int state)
{
    switch (state)
    {
    case 0:
        return g_struAlarmDetailsTranslation.m_strNonBodyThermometry;
    case 1:
        return g_struAlarmDetailsTranslation.m_strBodyThermometry;
    default:
        return std::string();
    }
}

std::string GetTemperatureUnit(int unit)
{
    switch (unit)
    {
    case 0:
        return g_struAlarmDetailsTranslation.m_strDegreeC;
    case 1:
        return g_struAlarmDetailsTranslation.m_strDegreeF;
    case 2:
        return g_struAlarmDetailsTranslation.m_strKelvinUnit;
    default:
        return std::string();
    }
}
} // namespace FaceThermometryDetails

void CFaceThermometryAlarmFactory::ReceiveRawData(int command, DAXO_ALARMER* alarmer, char* info, unsigned int length)
{
    IntelSteps::ReceiveTwoPictureRecord<RawFaceThermometryAlarm>(
        "CFaceThermometryAlarmFactory", this, command, alarmer, info, length,
        [](const tagDAXO_FACE_THERMOMETRY_ALARM& record) {
            return IntelSteps::RecordPictures{record.pPicBuffer, record.dwPicLen, record.pPic2Buffer, record.dwPic2Len};
        });
}

void CFaceThermometryAlarmFactory::ProduceEIT(const RawFaceThermometryAlarm& raw)
{
    const tagDAXO_FACE_THERMOMETRY_ALARM& record = raw.struRecord;
    AbstractChannelStruct channel;
    if (!IntelSteps::FindChannelOrDrop(channel, record.dwChannel, raw.GetLoginID(), {raw.uiPicID, raw.uiPicID2},
                                       TESSEL_INTEL_HERE))
    {
        return;
    }
    const float triggering = IntelSteps::OneDecimal(record.fAlarmTemperature);
    const float current = IntelSteps::OneDecimal(record.fCurrentTemperature);
    IntelSteps::PushChannelRecord<CFaceThermometryIntelAlarm>(
        {raw.uiPicID, raw.uiPicID2}, channel, FaceThermometryDetails::GetAlarmDetails(record, triggering, current),
        raw.uiPicID, raw.uiPicID2, triggering, current);
}
} // namespace tessel
