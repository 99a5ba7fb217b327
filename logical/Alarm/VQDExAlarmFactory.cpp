#include "logical/Alarm/VQDExAlarmFactory.h"

#include "logical/Alarm/IntelAlarmSteps.h"
#include "logical/Alarm/IntelligentAlarm.h"
#include "logical/Common/AlarmDetailsTranslation.h"

#include <Tamber/Log.h>

#include <ctime>

namespace tessel
{
namespace VQDdetails
{
std::string GetAlarmDetails(int diagnosisType)
{
    const AlarmDetailsTranslation& texts = g_struAlarmDetailsTranslation;
    const std::string* const names[] = {
        &texts.m_strBlurredImage,   &texts.m_strAbnormalBrightness, &texts.m_strColorCast,
        &texts.m_strSnowNoise,      &texts.m_strStripeNoise,        &texts.m_strFrameFreeze,
        &texts.m_strSignalLoss,     &texts.m_strPTZUncontrollable,  &texts.m_strSceneChange,
        &texts.m_strVideoException, &texts.m_strVideoTampering};
    constexpr int kTypes = static_cast<int>(sizeof(names) / sizeof(names[0]));
    if (diagnosisType < 1 || diagnosisType > kTypes)
    {
        return std::string();
    }
    return *names[diagnosisType - 1];
}
} // namespace VQDdetails

void CVQDExAlarmFactory::ReceiveRawData(int command, DAXO_ALARMER* alarmer, char* info, unsigned int length)
{
    CVQDExAlarmTask* task = TakeRecordTask<RawVQDExAlarm>(
        "CVQDExAlarmFactory", [this](const RawVQDExAlarm& raw) { ProduceEIT(raw); }, command, alarmer, info, length,
        RecordLength::Exactly);
    if (task == nullptr)
    {
        return;
    }
    RawVQDExAlarm& raw = task->GetRaw();
    // The picture lives only during this call.
    raw.uiPicID = IntelSteps::KeepPicture(raw.struRecord.pImage, raw.struRecord.dwPicDataLen);
    IntelSteps::PostOrFreePictures(task, {raw.uiPicID});
}

void CVQDExAlarmFactory::ProduceEIT(const RawVQDExAlarm& raw)
{
    const unsigned int channelNo = raw.struRecord.byIPChannel;
    AbstractChannelStruct channel;
    if (!IntelSteps::FindIntelChannel(channel, channelNo, raw.GetLoginID()))
    {
        IntelSteps::FreeKeptPictures({raw.uiPicID});
        TLOG_ERROR("[AlarmFactory]", "Faile to GetAbstractChannelStrcut , ChannelNo : %d", static_cast<int>(channelNo));
        return;
    }
    const std::string text = VQDdetails::GetAlarmDetails(raw.struRecord.iDiagnosisType);
    IntelSteps::PushChannelRecord<CVQDExIntelAlarm>({raw.uiPicID}, channel, text, raw.uiPicID);
}
} // namespace tessel
