#include "logical/Alarm/QueltAlarm.h"

namespace tessel
{
TESSEL_ALARM_POOL_DEFINE(CQueltAlarm);

void CQueltAlarmPulse::CopyFrom(const IQueltAlarmPulse& pulse)
{
    m_uiPulseNo = pulse.GetPulseNo();
    m_tTriggerTime = pulse.GetTriggerTime();
    m_strPicURL = pulse.GetQueltPicURL();
}

CQueltAlarm::CQueltAlarm(Alarm::AlarmType alarmType, ObjectType objectType, unsigned int objectID,
                         const std::string& objectName, unsigned int deviceID, const std::string& deviceName,
                         std::time_t occurredTime, const std::string& pluginID, const std::string& details,
                         const std::string& picURL)
    : CBaseAlarm(alarmType, deviceID, deviceName, Device::QUELT_DEVICE, pluginID, occurredTime), m_details(details),
      m_pulse(occurredTime, picURL), m_eObjectType(objectType), m_uiObjectID(objectID), m_strObjectName(objectName)
{
}

bool CQueltAlarm::CopyAlarmPulse(const IAlarmPulse* pulse)
{
    const auto* cloudPulse = dynamic_cast<const IQueltAlarmPulse*>(pulse);
    if (pulse == nullptr || pulse->GetPulseType() != m_pulse.GetPulseType() || cloudPulse == nullptr)
    {
        return false;
    }
    m_pulse.CopyFrom(*cloudPulse);
    return true;
}
} // namespace tessel
