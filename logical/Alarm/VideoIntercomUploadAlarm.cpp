#include "logical/Alarm/VideoIntercomUploadAlarm.h"

namespace tessel
{
TESSEL_ALARM_POOL_DEFINE(CVideoIntercomUploadAlarm);

CVideoIntercomUploadAlarm::CVideoIntercomUploadAlarm(const std::string& deviceGUID, const std::string& deviceName,
                                                     Device::DeviceCategory category, const std::string& pluginID,
                                                     std::time_t occurredTime, const std::string& channelGUID,
                                                     const std::string& channelName, std::time_t triggerTime,
                                                     const std::string& details, unsigned int picID)
    : CChannelIntelAlarm(static_cast<Alarm::AlarmType>(kAlarmType), deviceGUID, deviceName, category, pluginID,
                         occurredTime, channelGUID, channelName, triggerTime, picID, ALARM_NO_ID),
      m_details(details, ALARM_NO_ID, std::string(), std::string(), std::string(), ALARM_NO_ID, ALARM_NO_ID,
                std::string(), ALARM_NO_ID)
{
}
} // namespace tessel
