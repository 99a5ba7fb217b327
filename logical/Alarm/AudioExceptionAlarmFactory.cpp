#include "logical/Alarm/AudioExceptionAlarmFactory.h"

#include "logical/Alarm/DeviceAlarmFactoryUtil.h"
#include "logical/Alarm/IntelAlarmSteps.h"

namespace tessel
{
void CAudioExceptionAlarmFactory::ReceiveRawData(int command, DAXO_ALARMER* alarmer, char* info, unsigned int length)
{
    details::ReceiveFixedRecord<RawAudioExceptionAlarm>(
        "CAudioExceptionAlarmFactory", [this](const RawAudioExceptionAlarm& raw) { ProduceEIT(raw); }, command, alarmer,
        info, length, RecordLength::Exactly);
}

void CAudioExceptionAlarmFactory::ProduceEIT(const RawAudioExceptionAlarm& raw)
{
    const DAXO_AUDIOEXCEPTION_ALARM& record = raw.struRecord;
    // 1 exception, 2 sharp rise, 3 sharp fall.
    if (record.byAlarmType < 1 || record.byAlarmType > 3)
    {
        return;
    }
    IntelSteps::PushPlainChannelAlarm(1200 + record.byAlarmType,
                                      IntelSteps::ExtendedOrIPChannel(record.wChannelEx, record.byChannel),
                                      raw.GetLoginID());
}
} // namespace tessel
