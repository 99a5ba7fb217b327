#include "logical/Alarm/DeviceAlarm.h"

#include <utility>

namespace tessel
{
TESSEL_ALARM_POOL_DEFINE(CAlarmInputAlarm);
TESSEL_ALARM_POOL_DEFINE(CNoneObjectAlarm);
TESSEL_ALARM_POOL_DEFINE(CSubBoardAlarm);
TESSEL_ALARM_POOL_DEFINE(CFanAlarm);
TESSEL_ALARM_POOL_DEFINE(CSwitchAlarm);
TESSEL_ALARM_POOL_DEFINE(CSensorAlarm);
TESSEL_ALARM_POOL_DEFINE(CSubSystemAlarm);
TESSEL_ALARM_POOL_DEFINE(CExtraInfoAlarm);
TESSEL_ALARM_POOL_DEFINE(CDeviceInfoAlarm);
TESSEL_ALARM_POOL_DEFINE(CScreenControllerAlarm);
TESSEL_ALARM_POOL_DEFINE(CSignalInputAlarm);

CAlarmInputAlarm::CAlarmInputAlarm(Alarm::AlarmType alarmType, const std::string& deviceGUID,
                                   const std::string& deviceName, Device::DeviceCategory category,
                                   const std::string& pluginID, std::time_t occurredTime,
                                   const std::string& alarmInputGUID, const std::string& alarmInputName)
    : CBaseAlarm(alarmType, deviceGUID, deviceName, category, pluginID, occurredTime),
      m_strAlarmInputGUID(alarmInputGUID), m_strAlarmInputName(alarmInputName)
{
}

CNoneObjectAlarm::CNoneObjectAlarm(Alarm::AlarmType alarmType, const std::string& deviceGUID,
                                   const std::string& deviceName, Device::DeviceCategory category,
                                   const std::string& pluginID, std::time_t occurredTime)
    : CBaseAlarm(alarmType, deviceGUID, deviceName, category, pluginID, occurredTime)
{
}

CNumberNameAlarm::CNumberNameAlarm(Alarm::AlarmType alarmType, const std::string& deviceGUID,
                                   const std::string& deviceName, Device::DeviceCategory category,
                                   const std::string& pluginID, std::time_t occurredTime, unsigned int number,
                                   const std::string& name)
    : CBaseAlarm(alarmType, deviceGUID, deviceName, category, pluginID, occurredTime), m_uiNumber(number),
      m_strName(name)
{
}

CSubSystemAlarm::CSubSystemAlarm(Alarm::AlarmType alarmType, const std::string& deviceGUID,
                                 const std::string& deviceName, Device::DeviceCategory category,
                                 const std::string& pluginID, std::time_t occurredTime, unsigned int subSystemNo,
                                 const std::string& subSystemName, const std::string& deviceAddress)
    : CBaseAlarm(alarmType, deviceGUID, deviceName, category, pluginID, occurredTime), m_uiSubSystemNo(subSystemNo),
      m_strSubSystemName(subSystemName), m_strDeviceAddress(deviceAddress)
{
}

CExtraInfoAlarm::CExtraInfoAlarm(Alarm::AlarmType alarmType, const std::string& deviceGUID,
                                 const std::string& deviceName, Device::DeviceCategory category,
                                 const std::string& pluginID, std::time_t occurredTime, const std::string& extraInfo)
    : CBaseAlarm(alarmType, deviceGUID, deviceName, category, pluginID, occurredTime), m_strExtraInfo(extraInfo)
{
}

void CDeviceInfoPulse::CopyFrom(const IDeviceInfoAlarmPulse& pulse)
{
    m_tTriggerTime = pulse.GetTriggerTime();
    m_strDeviceInfo = pulse.GetDeviceInfo();
    m_uiPulseNo = pulse.GetPulseNo();
}

CDeviceInfoAlarmDetails::CDeviceInfoAlarmDetails(const std::string& details, unsigned int regionNo,
                                                 const std::string& regionGUID, const std::string& channelGUID,
                                                 std::string cidCode, unsigned int subSysNo, unsigned int userType,
                                                 const std::string& userName, unsigned int keyUserNo)
    : m_strDetails(details), m_uiRegionNo(regionNo), m_strRegionGUID(regionGUID), m_strChannelGUID(channelGUID),
      m_strCIDCode(std::move(cidCode)), m_uiSubSysNo(subSysNo), m_uiUserType(userType), m_uiKeyUserNo(keyUserNo),
      m_strUserName(userName)
{
}

CDeviceInfoAlarm::CDeviceInfoAlarm(Alarm::AlarmType alarmType, const std::string& deviceGUID,
                                   const std::string& deviceName, Device::DeviceCategory category,
                                   const std::string& pluginID, std::time_t occurredTime, const std::string& details,
                                   unsigned int regionNo, const std::string& regionGUID, const std::string& channelGUID,
                                   const std::string& cidCode, unsigned int subSysNo, unsigned int userType,
                                   const std::string& userName, unsigned int keyUserNo)
    : CNoneObjectAlarm(alarmType, deviceGUID, deviceName, category, pluginID, occurredTime),
      m_pulse(occurredTime, details),
      m_details(details, regionNo, regionGUID, channelGUID, cidCode, subSysNo, userType, userName, keyUserNo)
{
}

bool CDeviceInfoAlarm::CopyAlarmPulse(const IAlarmPulse* pulse)
{
    const auto* infoPulse = dynamic_cast<const IDeviceInfoAlarmPulse*>(pulse);
    if (pulse == nullptr || pulse->GetPulseType() != m_pulse.GetPulseType() || infoPulse == nullptr)
    {
        return false;
    }
    m_pulse.CopyFrom(*infoPulse);
    return true;
}

bool CScreenControllerAlarmPulse::CopyFrom(const IAlarmPulse* pulse)
{
    if (pulse == nullptr || pulse->GetPulseType() != GetPulseType())
    {
        return false;
    }
    m_uiPulseNo = pulse->GetPulseNo();
    m_tTriggerTime = pulse->GetTriggerTime();
    return true;
}

CScreenControllerAlarm::CScreenControllerAlarm(Alarm::AlarmType alarmType, const std::string& deviceGUID,
                                               const std::string& deviceName, Device::DeviceCategory category,
                                               const std::string& pluginID, std::time_t occurredTime,
                                               std::time_t triggerTime, const std::string& details,
                                               IScreenControllerAlarmDetails::BoardType boardType,
                                               std::int32_t subExceptionType)
    : CNoneObjectAlarm(alarmType, deviceGUID, deviceName, category, pluginID, occurredTime), m_pulse(triggerTime),
      m_details(details, boardType, subExceptionType)
{
}

CSignalInputAlarm::CSignalInputAlarm(Alarm::AlarmType alarmType, const std::string& deviceGUID,
                                     const std::string& deviceName, Device::DeviceCategory category,
                                     const std::string& pluginID, std::time_t occurredTime, unsigned int inputNo,
                                     const std::string& inputName, std::time_t triggerTime, const std::string& details)
    : CBaseAlarm(alarmType, deviceGUID, deviceName, category, pluginID, occurredTime), m_pulse(triggerTime),
      m_details(details, IScreenControllerAlarmDetails::BOARD_TYPE_NONE, -1), m_uiInputNo(inputNo),
      m_strInputName(inputName)
{
}
} // namespace tessel
