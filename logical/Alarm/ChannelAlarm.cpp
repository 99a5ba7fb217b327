#include "logical/Alarm/ChannelAlarm.h"

namespace tessel
{
TESSEL_ALARM_POOL_DEFINE(CChannelAlarm);
TESSEL_ALARM_POOL_DEFINE(CIntelAlarm);
TESSEL_ALARM_POOL_DEFINE(CChannelIntelAlarm);
TESSEL_ALARM_POOL_DEFINE(CChannelIntelUrlAlarm);

void CIntelUrlAlarmPulse::CopyFrom(const IIntelUrlAlarmPulse& pulse)
{
    m_tTriggerTime = pulse.GetTriggerTime();
    m_uiPulseNo = pulse.GetPulseNo();
    m_strURL = pulse.GetIntelUrlAlarmURL();
}

CChannelAlarm::CChannelAlarm(Alarm::AlarmType alarmType, const std::string& deviceGUID, const std::string& deviceName,
                             Device::DeviceCategory category, const std::string& pluginID, std::time_t occurredTime,
                             const std::string& channelGUID, const std::string& channelName, unsigned int picID,
                             unsigned int picID2)
    : CBaseAlarm(alarmType, deviceGUID, deviceName, category, pluginID, occurredTime), m_strChannelGUID(channelGUID),
      m_strChannelName(channelName), m_uiPicID(picID), m_uiPicID2(picID2)
{
}

CIntelAlarm::CIntelAlarm(Alarm::AlarmType alarmType, const std::string& deviceGUID, const std::string& deviceName,
                         Device::DeviceCategory category, const std::string& pluginID, std::time_t occurredTime,
                         const std::string& channelGUID, const std::string& channelName, unsigned int picID)
    : CChannelAlarm(alarmType, deviceGUID, deviceName, category, pluginID, occurredTime, channelGUID, channelName,
                    picID, ALARM_NO_ID)
{
}

CChannelIntelAlarm::CChannelIntelAlarm(Alarm::AlarmType alarmType, const std::string& deviceGUID,
                                       const std::string& deviceName, Device::DeviceCategory category,
                                       const std::string& pluginID, std::time_t occurredTime,
                                       const std::string& channelGUID, const std::string& channelName,
                                       std::time_t triggerTime, unsigned int picID, unsigned int picID2)
    : CChannelAlarm(alarmType, deviceGUID, deviceName, category, pluginID, occurredTime, channelGUID, channelName,
                    picID, picID2),
      m_pulse(triggerTime)
{
}

bool CChannelIntelAlarm::CopyAlarmPulse(const IAlarmPulse* pulse)
{
    if (pulse == nullptr || pulse->GetPulseType() != m_pulse.GetPulseType())
    {
        return false;
    }
    m_pulse.SetTriggerTime(pulse->GetTriggerTime());
    m_pulse.SetPulseNo(pulse->GetPulseNo());
    return true;
}

CChannelIntelUrlAlarm::CChannelIntelUrlAlarm(Alarm::AlarmType alarmType, const std::string& deviceGUID,
                                             const std::string& deviceName, Device::DeviceCategory category,
                                             const std::string& pluginID, std::time_t occurredTime,
                                             const std::string& channelGUID, const std::string& channelName,
                                             std::time_t triggerTime, const std::string& url,
                                             const IntelAlarmInfoStruct& info)
    : CChannelIntelAlarm(alarmType, deviceGUID, deviceName, category, pluginID, occurredTime, channelGUID, channelName,
                         triggerTime, ALARM_NO_ID, ALARM_NO_ID),
      m_urlPulse(triggerTime, url)
{
    SetIntelAlarmInfoData(info);
    if (!url.empty())
    {
        SetAlarmPictureUrlType(AlarmPictureUrlType::ALARM_PICTURE_BY_URL);
    }
}

bool CChannelIntelUrlAlarm::CopyAlarmPulse(const IAlarmPulse* pulse)
{
    const auto* urlPulse = dynamic_cast<const IIntelUrlAlarmPulse*>(pulse);
    if (pulse == nullptr || pulse->GetPulseType() != m_urlPulse.GetPulseType() || urlPulse == nullptr)
    {
        return false;
    }
    m_urlPulse.CopyFrom(*urlPulse);
    return true;
}
} // namespace tessel
