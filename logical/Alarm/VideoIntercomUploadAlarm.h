#pragma once
// An event uploaded by a video intercom device (an unlock, a read receipt), on its first channel.

#include "logical/Alarm/ChannelAlarm.h"
#include "logical/Alarm/DeviceAlarm.h"

namespace tessel
{
class CVideoIntercomUploadAlarm : public CChannelIntelAlarm
{
    TESSEL_ALARM_POOL(CVideoIntercomUploadAlarm);

public:
    static constexpr std::int32_t kAlarmType = 100600;

    CVideoIntercomUploadAlarm(const std::string& deviceGUID, const std::string& deviceName,
                              Device::DeviceCategory category, const std::string& pluginID, std::time_t occurredTime,
                              const std::string& channelGUID, const std::string& channelName, std::time_t triggerTime,
                              const std::string& details, unsigned int picID);

    // Only the details text is set; every other detail is empty.
    const IAlarmDetails* GetAlarmDetails() const override { return &m_details; }

private:
    CDeviceInfoAlarmDetails m_details;
};
} // namespace tessel
