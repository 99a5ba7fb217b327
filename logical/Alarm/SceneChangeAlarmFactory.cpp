#include "logical/Alarm/SceneChangeAlarmFactory.h"

#include "logical/Alarm/DeviceAlarmFactoryUtil.h"
#include "logical/Alarm/IntelAlarmSteps.h"

namespace tessel
{
void CSceneChangeAlarmFactory::ReceiveRawData(int command, DAXO_ALARMER* alarmer, char* info, unsigned int length)
{
    details::ReceiveFixedRecord<RawSceneChangeAlarm>(
        "CSceneChangeAlarmFactory", [this](const RawSceneChangeAlarm& raw) { ProduceEIT(raw); }, command, alarmer, info,
        length, RecordLength::Exactly);
}

void CSceneChangeAlarmFactory::ProduceEIT(const RawSceneChangeAlarm& raw)
{
    const DAXO_SCENECHANGE_ALARM& record = raw.struRecord;
    IntelSteps::PushPlainChannelAlarm(1102, IntelSteps::ExtendedOrIPChannel(record.wChannelEx, record.byChannel),
                                      raw.GetLoginID());
}
} // namespace tessel
