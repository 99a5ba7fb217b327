#include "logical/Alarm/AudioExceptionAlarmFactory.h"

#include "logical/Alarm/ChannelIntelFactoryUtil.h"
#include "logical/Alarm/DeviceAlarmFactoryUtil.h"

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
    details::PushPlainChannelAlarm(1200 + record.byAlarmType,
                                   details::ExtendedOrIPChannel(record.wChannelEx, record.byChannel), raw.GetLoginID());
}
} // namespace tessel
