#pragma once
// Records of alarms of cameras registered with the cloud video service; the picture is the pulse's URL.

#include "logical/Alarm/AlarmPool.h"
#include "logical/Alarm/BaseAlarm.h"

namespace tessel
{
class IQueltAlarmDetails : public IAlarmDetails
{
};

class CQueltAlarmDetails : public IQueltAlarmDetails
{
public:
    explicit CQueltAlarmDetails(const std::string& details) : m_strDetails(details) {}
    std::int32_t GetDetailsType() const override { return 15; }
    std::string GetDetails() const override { return m_strDetails; }

private:
    std::string m_strDetails;
};

class CQueltAlarmPulse : public IQueltAlarmPulse
{
public:
    CQueltAlarmPulse(std::time_t triggerTime, const std::string& picURL)
        : m_tTriggerTime(triggerTime), m_strPicURL(picURL)
    {
    }
    std::int32_t GetPulseType() const override { return 4; }
    std::time_t GetTriggerTime() const override { return m_tTriggerTime; }
    unsigned int GetPulseNo() const override { return m_uiPulseNo; }
    std::string GetQueltPicURL() const override { return m_strPicURL; }
    void SetPulseNo(unsigned int pulseNo) override { m_uiPulseNo = pulseNo; }
    void CopyFrom(const IQueltAlarmPulse& pulse);

private:
    std::time_t m_tTriggerTime;
    unsigned int m_uiPulseNo = ALARM_NO_ID;
    std::string m_strPicURL;
};

// Through its CBaseAlarm view it answers interface type 0, through IQueltAlarm 4.
class CQueltAlarm : public CBaseAlarm, public IQueltAlarm
{
    TESSEL_ALARM_POOL(CQueltAlarm);

public:
    CQueltAlarm(Alarm::AlarmType alarmType, ObjectType objectType, unsigned int objectID, const std::string& objectName,
                unsigned int deviceID, const std::string& deviceName, std::time_t occurredTime,
                const std::string& pluginID, const std::string& details, const std::string& picURL);

    ObjectType GetObjectType() const override { return m_eObjectType; }
    unsigned int GetObjectID() const override { return m_uiObjectID; }
    std::string GetObjectGUID() const override { return {}; }
    std::string GetObjectName() const override { return m_strObjectName; }
    unsigned int GetAlarmID() const override { return CBaseAlarm::GetAlarmID(); }
    Alarm::AlarmType GetAlarmType() const override { return CBaseAlarm::GetAlarmType(); }
    std::string GetAbstrctDeviceGUID() const override { return CBaseAlarm::GetAbstrctDeviceGUID(); }
    unsigned int GetAbstrctDeviceID() const override { return CBaseAlarm::GetAbstrctDeviceID(); }
    std::string GetDeviceName() const override { return CBaseAlarm::GetDeviceName(); }
    Device::DeviceCategory GetDeviceCategory() const override { return CBaseAlarm::GetDeviceCategory(); }
    std::string GetPluginID() const override { return CBaseAlarm::GetPluginID(); }
    std::time_t GetOccurredTime() const override { return CBaseAlarm::GetOccurredTime(); }
    std::string GetRelatedHDDNames() const override { return CBaseAlarm::GetRelatedHDDNames(); }
    unsigned int GetAlarmPicID() const override { return ALARM_NO_ID; }
    unsigned int GetAlarmPicID2() const override { return ALARM_NO_ID; }
    std::vector<unsigned int> GetAlarmPicSubIDs() const override { return {}; }
    std::vector<AlarmPictureBufferInfo> GetAlarmPicBufferInfo() const override
    {
        return CBaseAlarm::GetAlarmPicBufferInfo();
    }
    unsigned int GetCameraID() const override { return CBaseAlarm::GetCameraID(); }
    void SetCameraID(unsigned int cameraID) override { CBaseAlarm::SetCameraID(cameraID); }
    std::int32_t GetFireScanWaitMode() const override { return CBaseAlarm::GetFireScanWaitMode(); }
    std::vector<std::string> GetSubChannelIDs() const override { return CBaseAlarm::GetSubChannelIDs(); }
    AlarmPictureUrlType::enumAlarmPictureUrlType GetAlarmPictureUrlType() const override
    {
        return CBaseAlarm::GetAlarmPictureUrlType();
    }
    void SetAlarmPictureUrlType(const AlarmPictureUrlType::enumAlarmPictureUrlType& type) override
    {
        CBaseAlarm::SetAlarmPictureUrlType(type);
    }
    const IAlarmPulse* GetLastAlarmPulse() const override { return &m_pulse; }
    const IAlarmDetails* GetAlarmDetails() const override { return &m_details; }

    bool CopyAlarmPulse(const IAlarmPulse* pulse) override;
    virtual void SetPulseNo(unsigned int pulseNo) { m_pulse.SetPulseNo(pulseNo); }

private:
    CQueltAlarmDetails m_details;
    CQueltAlarmPulse m_pulse;
    ObjectType m_eObjectType;
    unsigned int m_uiObjectID;
    std::string m_strObjectName;
};
} // namespace tessel
