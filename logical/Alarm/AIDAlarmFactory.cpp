#include "logical/Alarm/AIDAlarmFactory.h"

#include "logical/Alarm/IntelAlarmSteps.h"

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
    raw.uiPicID = IntelSteps::KeepPicture(raw.struRecord.pImage, raw.struRecord.dwPicDataLen);
    IntelSteps::PostOrFreePictures(task, {raw.uiPicID});
}

void CAIDAlarmFactory::ProduceEIT(const RawAIDAlarm& raw)
{
    // The vehicle control-list incident is the traffic statistics factory's.
    IntelSteps::PushTrafficIncidentAlarm(raw.struRecord.dwAIDType, false, raw.struRecord.byChannel, raw.GetLoginID(),
                                         raw.uiPicID);
}
} // namespace tessel
