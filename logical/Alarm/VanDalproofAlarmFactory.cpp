#include "logical/Alarm/VanDalproofAlarmFactory.h"

#include "logical/Alarm/ChannelAlarm.h"
#include "logical/Alarm/DeviceAlarmFactoryUtil.h"
#include "logical/InterfaceSet.h"
#include <PluginAPI/Device/AbstractDeviceStruct.h>

#include <Tamber/Log.h>
#include <Tamber/Singleton.h>

#include <ctime>

namespace tessel
{
void CVanDalproofAlarmFactory::ReceiveRawData(int command, DAXO_ALARMER* alarmer, char* info, unsigned int length)
{
    details::ReceiveFixedRecord<RawVanDalproofAlarm>("CVanDalproofAlarmFactory", this, command, alarmer, info, length);
}

void CVanDalproofAlarmFactory::ProduceEIT(const RawVanDalproofAlarm& raw)
{
    const unsigned int channelNo = raw.struRecord.byChannel;
    AbstractChannelStruct channel;
    if (!Tamber::CSingleton<CInterfaceSet>::Instance()->GetAbstractChannelStrcut(channel, channelNo, raw.GetLoginID()))
    {
        details::FreeKeptPicture(raw.uiPicID);
        TLOG_ERROR("[AlarmFactory]", "Faile to GetAbstractChannelStrcut , ChannelNo : %d", static_cast<int>(channelNo));
        return;
    }
    const std::time_t now = std::time(nullptr);
    details::PushOneAlarm(new CChannelIntelAlarm(
        details::AlarmCode(100901), channel.strDeviceGUID, channel.strDeviceName, channel.eDeviceCategory,
        channel.strPluginID, now, channel.strChannelGUID, channel.strChannelName, now, raw.uiPicID, ALARM_NO_ID));
}
} // namespace tessel
