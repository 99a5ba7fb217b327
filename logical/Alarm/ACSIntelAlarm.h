#pragma once
// Records of access-control gateway events: the controller, doors, card readers, alarm inputs and zones.

#include "logical/Alarm/AlarmPool.h"
#include "logical/Alarm/BaseAlarm.h"
#include <PluginAPI/Alarm/ACSAlarmStruct.h>

namespace tessel
{
class IAcsAlarm : public IAlarm
{
public:
    std::int32_t GetAlarmInterfaceType() const override { return 3; }
    virtual ACSAlarmStruct GetAcsAlarmData() const = 0;
};

class IACSDetails : public IAlarmDetails
{
};

class CACSAlarmDetails : public IACSDetails
{
public:
    explicit CACSAlarmDetails(const std::string& details) : m_strDetails(details) {}
    std::int32_t GetDetailsType() const override { return 10; }
    std::string GetDetails() const override { return m_strDetails; }

private:
    std::string m_strDetails;
};

class CACSDeviceIntelAlarmPulse : public IACSDeviceIntelAlarmPulse
{
public:
    explicit CACSDeviceIntelAlarmPulse(std::time_t triggerTime) : m_tTriggerTime(triggerTime) {}
    std::int32_t GetPulseType() const override { return 3; }
    std::time_t GetTriggerTime() const override { return m_tTriggerTime; }
    unsigned int GetPulseNo() const override { return m_uiPulseNo; }
    void SetPulseNo(unsigned int pulseNo) override { m_uiPulseNo = pulseNo; }
    void SetTriggerTime(std::time_t triggerTime) { m_tTriggerTime = triggerTime; }

private:
    std::time_t m_tTriggerTime;
    unsigned int m_uiPulseNo = 0;
};

// Through its CBaseAlarm view it answers interface type 0, through IAcsAlarm 3.
class CACSIntelAlarm : public CBaseAlarm, public IAcsAlarm
{
    TESSEL_ALARM_POOL(CACSIntelAlarm);

public:
    // `event` must point to a valid record; it is copied.
    CACSIntelAlarm(Alarm::AlarmType alarmType, ObjectType objectType, const std::string& objectGUID,
                   unsigned int objectID, const std::string& deviceGUID, const std::string& objectName,
                   const std::string& deviceName, std::time_t occurredTime, const std::string& pluginID,
                   unsigned int picID, unsigned int picID2, const std::string& details, const ACSAlarmStruct* event);

    ObjectType GetObjectType() const override { return m_eObjectType; }
    unsigned int GetObjectID() const override { return m_uiObjectID; }
    std::string GetObjectGUID() const override { return m_strObjectGUID; }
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
    unsigned int GetAlarmPicID() const override { return m_uiPicID; }
    unsigned int GetAlarmPicID2() const override { return m_uiPicID2; }
    std::vector<unsigned int> GetAlarmPicSubIDs() const override { return CBaseAlarm::GetAlarmPicSubIDs(); }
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
    virtual unsigned int GetAbstractObjectID() const { return m_uiObjectID; }
    virtual void SetPulseNo(unsigned int pulseNo) { m_pulse.SetPulseNo(pulseNo); }
    ACSAlarmStruct GetAcsAlarmData() const override { return m_struEvent; }

private:
    CACSAlarmDetails m_details;
    ObjectType m_eObjectType;
    unsigned int m_uiObjectID;
    std::string m_strObjectGUID;
    std::string m_strObjectName;
    unsigned int m_uiPicID;
    unsigned int m_uiPicID2;
    CACSDeviceIntelAlarmPulse m_pulse;
    ACSAlarmStruct m_struEvent;
};
} // namespace tessel
