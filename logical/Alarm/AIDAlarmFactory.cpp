#include "logical/Alarm/AIDAlarmFactory.h"

#include "logical/Alarm/ChannelIntelFactoryUtil.h"

namespace tessel
{
void CAIDAlarmFactory::ReceiveRawData(int command, DAXO_ALARMER* alarmer, char* info, unsigned int length)
{
    CAIDAlarmTask* task = TakeRecordTask<RawAIDAlarm>(
        "CAIDAlarmFactory", [this](const RawAIDAlarm& raw) { ProduceEIT(raw); }, command, alarmer, info, length);
    if (task == nullptr)
    {
        return;
    }
    RawAIDAlarm& raw = task->GetRaw();
    // The picture lives only during this call.
    raw.uiPicID = details::KeepAlarmPicture(raw.struRecord.pImage, raw.struRecord.dwPicDataLen);
    details::PostWithPictures(task, raw.uiPicID);
}

void CAIDAlarmFactory::ProduceEIT(const RawAIDAlarm& raw)
{
    // The vehicle control-list incident is the traffic statistics factory's.
    details::PushTrafficIncidentAlarm(raw.struRecord.dwAIDType, false, raw.struRecord.byChannel, raw.GetLoginID(),
                                      raw.uiPicID);
}
} // namespace tessel
