/*
 * Turns each accepted record into one channel alarm without pictures. ReceiveRawData hands the raw
 * record to the shared receive helper with ProduceEIT as callback, which finds the channel by
 * number and login and pushes the alarm.
 */
#include "logical/Alarm/VQDAlarmFactory.h"

#include "logical/Alarm/ChannelAlarm.h"
#include "logical/Alarm/DeviceAlarmFactoryUtil.h"
#include "logical/Alarm/IntelAlarmSteps.h"

#include <Tamber/Log.h>

#include <ctime>

namespace tessel
{
void CVQDAlarmFactory::ReceiveRawData(int command, DAXO_ALARMER* alarmer, char* info, unsigned int length)
{
    details::ReceiveFixedRecord<RawVQDAlarm>(
        "CVQDAlarmFactory", [this](const RawVQDAlarm& raw) { ProduceEIT(raw); }, command, alarmer, info, length,
        RecordLength::Exactly);
}

void CVQDAlarmFactory::ProduceEIT(const RawVQDAlarm& raw)
{
    const unsigned int channelNo = raw.struRecord.dwChannel;
    AbstractChannelStruct channel;
    if (!IntelSteps::FindIntelChannel(channel, channelNo, raw.GetLoginID()))
    {
        TLOG_ERROR("[AlarmFactory]", "Faile to GetAbstractChannelStrcut , ChannelNo : %d", static_cast<int>(channelNo));
        return;
    }
    // The time is that of processing, since ProduceEIT reads only the channel number from the
    // record.
    details::PushOneAlarm(
        IntelSteps::NewTypedChannelRecord<CChannelAlarm>(17, channel, std::time(nullptr), ALARM_NO_ID, ALARM_NO_ID));
}
} // namespace tessel
