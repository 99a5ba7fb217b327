#pragma once
// Records of control-panel events. Their pulse is numbered but never taken over from a repeat.

#include "logical/Alarm/AlarmPool.h"
#include "logical/Alarm/BaseAlarm.h"

namespace tessel
{
class ICalvorDetails : public IAlarmDetails
{
};

class CCalvorAlarmDetails : public ICalvorDetails
{
public:
    explicit CCalvorAlarmDetails(const std::string& details) : m_strDetails(details) {}
    std::int32_t GetDetailsType() const override { return 18; }
    std::string GetDetails() const override { return m_strDetails; }

private:
    std::string m_strDetails;
};

class CCalvorDeviceIntelAlarmPulse : public ICalvorDeviceIntelAlarmPulse
{
public:
    explicit CCalvorDeviceIntelAlarmPulse(std::time_t triggerTime) : m_tTriggerTime(triggerTime) {}
    std::int32_t GetPulseType() const override { return 5; }
    std::time_t GetTriggerTime() const override { return m_tTriggerTime; }
    unsigned int GetPulseNo() const override { return m_uiPulseNo; }
    void SetPulseNo(unsigned int pulseNo) override { m_uiPulseNo = pulseNo; }

private:
    std::time_t m_tTriggerTime;
    unsigned int m_uiPulseNo = 0;
};

class CCalvorAlarm : public CBaseAlarm
{
    TESSEL_ALARM_POOL(CCalvorAlarm);

public:
    CCalvorAlarm(Alarm::AlarmType alarmType, ObjectType objectType, unsigned int deviceID, unsigned int objectID,
                 const std::string& objectName, const std::string& deviceName, std::time_t occurredTime,
                 const std::string& pluginID, const std::string& details);

    ObjectType GetObjectType() const override { return m_eObjectType; }
    unsigned int GetObjectID() const override { return m_uiObjectID; }
    std::string GetObjectGUID() const override { return {}; }
    std::string GetObjectName() const override { return m_strObjectName; }
    const IAlarmPulse* GetLastAlarmPulse() const override { return &m_pulse; }
    const IAlarmDetails* GetAlarmDetails() const override { return &m_details; }
    virtual void SetPulseNo(unsigned int pulseNo) { m_pulse.SetPulseNo(pulseNo); }

private:
    ObjectType m_eObjectType;
    unsigned int m_uiObjectID;
    CCalvorAlarmDetails m_details;
    std::string m_strObjectName;
    CCalvorDeviceIntelAlarmPulse m_pulse;
};
} // namespace tessel
