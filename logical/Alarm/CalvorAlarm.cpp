#include "logical/Alarm/CalvorAlarm.h"

namespace tessel
{
namespace
{
// The control panels' device category.
constexpr auto kCalvorCategory = static_cast<Device::DeviceCategory>(104);
} // namespace

TESSEL_ALARM_POOL_DEFINE(CCalvorAlarm);

CCalvorAlarm::CCalvorAlarm(Alarm::AlarmType alarmType, ObjectType objectType, unsigned int deviceID,
                           unsigned int objectID, const std::string& objectName, const std::string& deviceName,
                           std::time_t occurredTime, const std::string& pluginID, const std::string& details)
    : CBaseAlarm(alarmType, deviceID, deviceName, kCalvorCategory, pluginID, occurredTime), m_eObjectType(objectType),
      m_uiObjectID(objectID), m_details(details), m_strObjectName(objectName), m_pulse(occurredTime)
{
}
} // namespace tessel
