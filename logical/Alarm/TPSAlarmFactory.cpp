#include "logical/Alarm/TPSAlarmFactory.h"

#include "logical/Alarm/IntelAlarmSteps.h"

namespace tessel
{
void CTPSAlarmFactory::ReceiveRawData(int command, DAXO_ALARMER* alarmer, char* info, unsigned int length)
{
    CTPSAlarmTask* task = TakeRecordTask<RawTPSAlarm>(
        "CTPSAlarmFactory", [this](const RawTPSAlarm& raw) { ProduceEIT(raw); }, command, alarmer, info, length);
    if (task == nullptr)
    {
        return;
    }
    RawTPSAlarm& raw = task->GetRaw();
    const DAXO_TPS_ALARM& record = raw.struRecord;
    // The first alarm picture whose bytes come with the record; they live only during this call.
    const unsigned int entries =
        record.dwPicNum < static_cast<unsigned int>(DAXO_MAX_TPS_PICTURES) ? record.dwPicNum : DAXO_MAX_TPS_PICTURES;
    for (unsigned int i = 0; i < entries; ++i)
    {
        const DAXO_TPS_PICTURE& picture = record.struPicInfo[i];
        if (picture.byDataType == 0 && picture.dwDataLen != 0 && (picture.byType == 1 || picture.byType == 2))
        {
            raw.uiPicID = IntelSteps::KeepPicture(picture.pBuffer, picture.dwDataLen);
            break;
        }
    }
    IntelSteps::PostOrFreePictures(task, {raw.uiPicID});
}

void CTPSAlarmFactory::ProduceEIT(const RawTPSAlarm& raw)
{
    IntelSteps::PushTrafficIncidentAlarm(raw.struRecord.dwAIDType, true, raw.struRecord.byChannel, raw.GetLoginID(),
                                         raw.uiPicID);
}
} // namespace tessel
