#include "logical/Alarm/BaseAlarm.h"

#include <PluginAPI/Alarm/AlarmPictureBufferInfo.h>

namespace tessel
{
CBaseAlarm::CBaseAlarm(Alarm::AlarmType alarmType, const std::string& deviceGUID, const std::string& deviceName,
                       Device::DeviceCategory category, const std::string& pluginID, std::time_t occurredTime)
    : m_eAlarmType(alarmType), m_strDeviceGUID(deviceGUID), m_strDeviceName(deviceName), m_eDeviceCategory(category),
      m_strPluginID(pluginID), m_tOccurredTime(occurredTime)
{
}

CBaseAlarm::CBaseAlarm(Alarm::AlarmType alarmType, unsigned int deviceID, const std::string& deviceName,
                       Device::DeviceCategory category, const std::string& pluginID, std::time_t occurredTime)
    : m_eAlarmType(alarmType), m_uiDeviceID(deviceID), m_strDeviceName(deviceName), m_eDeviceCategory(category),
      m_strPluginID(pluginID), m_tOccurredTime(occurredTime)
{
}

std::vector<AlarmPictureBufferInfo> CBaseAlarm::GetAlarmPicBufferInfo() const
{
    return {};
}

bool CBaseAlarm::CopyAlarmPulse(const IAlarmPulse* /*pulse*/)
{
    return false;
}

bool CBaseAlarm::CompairAlarms(const IAlarm* a, const IAlarm* b)
{
    if (a->GetObjectType() != b->GetObjectType())
    {
        return false;
    }
    const IAlarm::ObjectType type = a->GetObjectType();
    if (type >= 0 && type < IAlarm::OBJECT_DEVICE_INFO)
    {
        return details::CompareAlarmContent(a, b);
    }
    if (type == IAlarm::OBJECT_EXTRA_INFO)
    {
        if (!details::CompareAlarmContent(a, b))
        {
            return false;
        }
        const auto* extraA = dynamic_cast<const IExtraInfoAlarm*>(a);
        const auto* extraB = dynamic_cast<const IExtraInfoAlarm*>(b);
        if (extraA == nullptr || extraB == nullptr)
        {
            return true;
        }
        return extraA->GetExtraInfo() == extraB->GetExtraInfo();
    }
    // Device information, signal input, access control, cloud and control panel: never merged.
    return false;
}

namespace details
{
bool CompareAlarmContent(const IAlarm* a, const IAlarm* b)
{
    return a->GetAlarmType() == b->GetAlarmType() && a->GetAbstrctDeviceGUID() == b->GetAbstrctDeviceGUID() &&
           a->GetPluginID() == b->GetPluginID() && a->GetObjectType() == b->GetObjectType() &&
           a->GetObjectGUID() == b->GetObjectGUID() && a->GetObjectID() == b->GetObjectID();
}

bool IsIntelAlarm(Alarm::AlarmType type)
{
    const std::int32_t code = type;
    return (code >= 100000 && code <= 199999) || code == 18 || code == 901 || code == 904 ||
           (code >= 1001 && code <= 1004) || (code >= 1103 && code <= 1110);
}

bool CheckAlarmPluseInvalide(Alarm::AlarmType type, IAlarmPulse* pulse)
{
    return IsIntelAlarm(type) && pulse != nullptr && dynamic_cast<IIDSIntelAlarmPulse*>(pulse) != nullptr;
}
} // namespace details
} // namespace tessel
