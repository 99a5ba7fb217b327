#pragma once
// Base of every alarm record: the fields common to all and the defaults every record inherits.

#include "logical/Alarm/Alarm.h"

#include <Tamber/Noncopyable.h>

namespace tessel
{
class CBaseAlarm : public IAlarm, private Tamber::CNoncopyable
{
public:
    CBaseAlarm(Alarm::AlarmType alarmType, const std::string& deviceGUID, const std::string& deviceName,
               Device::DeviceCategory category, const std::string& pluginID, std::time_t occurredTime);
    CBaseAlarm(Alarm::AlarmType alarmType, unsigned int deviceID, const std::string& deviceName,
               Device::DeviceCategory category, const std::string& pluginID, std::time_t occurredTime);

    std::int32_t GetAlarmInterfaceType() const override { return 0; }
    unsigned int GetAlarmID() const override { return m_uiAlarmID; }
    Alarm::AlarmType GetAlarmType() const override { return m_eAlarmType; }
    std::string GetAbstrctDeviceGUID() const override { return m_strDeviceGUID; }
    unsigned int GetAbstrctDeviceID() const override { return m_uiDeviceID; }
    std::string GetDeviceName() const override { return m_strDeviceName; }
    Device::DeviceCategory GetDeviceCategory() const override { return m_eDeviceCategory; }
    std::string GetPluginID() const override { return m_strPluginID; }
    std::time_t GetOccurredTime() const override { return m_tOccurredTime; }
    std::string GetRelatedHDDNames() const override { return m_strRelatedHDDNames; }
    unsigned int GetAlarmPicID() const override { return ALARM_NO_ID; }
    unsigned int GetAlarmPicID2() const override { return ALARM_NO_ID; }
    std::vector<unsigned int> GetAlarmPicSubIDs() const override { return {}; }
    std::vector<AlarmPictureBufferInfo> GetAlarmPicBufferInfo() const override;
    unsigned int GetCameraID() const override { return m_uiCameraID; }
    void SetCameraID(unsigned int cameraID) override { m_uiCameraID = cameraID; }
    std::int32_t GetFireScanWaitMode() const override { return -1; }
    std::vector<std::string> GetSubChannelIDs() const override { return {}; }
    AlarmPictureUrlType::enumAlarmPictureUrlType GetAlarmPictureUrlType() const override { return m_eUrlType; }
    void SetAlarmPictureUrlType(const AlarmPictureUrlType::enumAlarmPictureUrlType& type) override
    {
        m_eUrlType = type;
    }
    const IAlarmPulse* GetLastAlarmPulse() const override { return nullptr; }
    const IAlarmDetails* GetAlarmDetails() const override { return nullptr; }

    virtual bool CopyAlarmPulse(const IAlarmPulse* pulse);

    void SetAlarmID(unsigned int alarmID) { m_uiAlarmID = alarmID; }
    void SetAlarmOccurredTime(long occurredTime) { m_tOccurredTime = occurredTime; }
    void SetRelatedHDDNames(const std::string& names) { m_strRelatedHDDNames = names; }

    // True when b repeats the same alarm as a.
    static bool CompairAlarms(const IAlarm* a, const IAlarm* b);

private:
    unsigned int m_uiAlarmID = ALARM_NO_ID;
    Alarm::AlarmType m_eAlarmType;
    std::string m_strDeviceGUID;
    unsigned int m_uiDeviceID = ALARM_NO_ID;
    std::string m_strDeviceName;
    Device::DeviceCategory m_eDeviceCategory;
    std::string m_strPluginID;
    std::time_t m_tOccurredTime;
    unsigned int m_uiCameraID = ALARM_NO_ID;
    std::string m_strRelatedHDDNames;
    AlarmPictureUrlType::enumAlarmPictureUrlType m_eUrlType = AlarmPictureUrlType::ALARM_PICTURE_BY_ID;
};

namespace details
{
bool CompareAlarmContent(const IAlarm* a, const IAlarm* b);
bool IsIntelAlarm(Alarm::AlarmType type);
bool CheckAlarmPluseInvalide(Alarm::AlarmType type, IAlarmPulse* pulse);
} // namespace details
} // namespace tessel
