#include "logical/Alarm/VQDExAlarmFactory.h"

#include "logical/Alarm/ChannelIntelFactoryUtil.h"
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
    raw.uiPicID = details::KeepAlarmPicture(raw.struRecord.pImage, raw.struRecord.dwPicDataLen);
    details::PostWithPictures(task, raw.uiPicID);
}

void CVQDExAlarmFactory::ProduceEIT(const RawVQDExAlarm& raw)
{
    const unsigned int channelNo = raw.struRecord.byIPChannel;
    AbstractChannelStruct channel;
    if (!details::FindAlarmChannel(channel, channelNo, raw.GetLoginID()))
    {
        details::FreeKeptPictures(raw.uiPicID);
        TLOG_ERROR("[AlarmFactory]", "Faile to GetAbstractChannelStrcut , ChannelNo : %d", static_cast<int>(channelNo));
        return;
    }
    const std::time_t now = std::time(nullptr);
    const std::string text = VQDdetails::GetAlarmDetails(raw.struRecord.iDiagnosisType);
    details::PushWithPictures(
        [&] { return details::NewFixedChannelRecord<CVQDExIntelAlarm>(channel, now, now, text, raw.uiPicID); },
        raw.uiPicID);
}
} // namespace tessel
