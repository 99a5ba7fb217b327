#include "logical/Alarm/ACSIntelAlarm.h"

namespace tessel
{
TESSEL_ALARM_POOL_DEFINE(CACSIntelAlarm);

CACSIntelAlarm::CACSIntelAlarm(Alarm::AlarmType alarmType, ObjectType objectType, const std::string& objectGUID,
                               unsigned int objectID, const std::string& deviceGUID, const std::string& objectName,
                               const std::string& deviceName, std::time_t occurredTime, const std::string& pluginID,
                               unsigned int picID, unsigned int picID2, const std::string& details,
                               const ACSAlarmStruct* event)
    : CBaseAlarm(alarmType, deviceGUID, deviceName, Device::ACS_DEVICE, pluginID, occurredTime), m_details(details),
      m_eObjectType(objectType), m_uiObjectID(objectID), m_strObjectGUID(objectGUID), m_strObjectName(objectName),
      m_uiPicID(picID), m_uiPicID2(picID2), m_pulse(occurredTime), m_struEvent(*event)
{
}

bool CACSIntelAlarm::CopyAlarmPulse(const IAlarmPulse* pulse)
{
    if (pulse == nullptr || pulse->GetPulseType() != m_pulse.GetPulseType())
    {
        return false;
    }
    m_pulse.SetPulseNo(pulse->GetPulseNo());
    m_pulse.SetTriggerTime(pulse->GetTriggerTime());
    return true;
}
} // namespace tessel
