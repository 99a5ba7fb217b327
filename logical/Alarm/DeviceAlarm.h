#pragma once
// Records whose source is not a camera channel: alarm inputs, the device itself, matrix boards and fans,
// alarm-host sub-systems, switches and sensors, device-information events, extra-information events,
// screen controllers and signal inputs.

#include "logical/Alarm/AlarmPool.h"
#include "logical/Alarm/BaseAlarm.h"

// For the records with a second IAlarm base: both views answer from the CBaseAlarm fields.
#define TESSEL_ALARM_FORWARD_TO_BASE()                                                                                 \
    unsigned int GetAlarmID() const override                                                                           \
    {                                                                                                                  \
        return CBaseAlarm::GetAlarmID();                                                                               \
    }                                                                                                                  \
    Alarm::AlarmType GetAlarmType() const override                                                                     \
    {                                                                                                                  \
        return CBaseAlarm::GetAlarmType();                                                                             \
    }                                                                                                                  \
    std::string GetAbstrctDeviceGUID() const override                                                                  \
    {                                                                                                                  \
        return CBaseAlarm::GetAbstrctDeviceGUID();                                                                     \
    }                                                                                                                  \
    unsigned int GetAbstrctDeviceID() const override                                                                   \
    {                                                                                                                  \
        return CBaseAlarm::GetAbstrctDeviceID();                                                                       \
    }                                                                                                                  \
    std::string GetDeviceName() const override                                                                         \
    {                                                                                                                  \
        return CBaseAlarm::GetDeviceName();                                                                            \
    }                                                                                                                  \
    Device::DeviceCategory GetDeviceCategory() const override                                                          \
    {                                                                                                                  \
        return CBaseAlarm::GetDeviceCategory();                                                                        \
    }                                                                                                                  \
    std::string GetPluginID() const override                                                                           \
    {                                                                                                                  \
        return CBaseAlarm::GetPluginID();                                                                              \
    }                                                                                                                  \
    std::time_t GetOccurredTime() const override                                                                       \
    {                                                                                                                  \
        return CBaseAlarm::GetOccurredTime();                                                                          \
    }                                                                                                                  \
    std::string GetRelatedHDDNames() const override                                                                    \
    {                                                                                                                  \
        return CBaseAlarm::GetRelatedHDDNames();                                                                       \
    }                                                                                                                  \
    unsigned int GetAlarmPicID() const override                                                                        \
    {                                                                                                                  \
        return CBaseAlarm::GetAlarmPicID();                                                                            \
    }                                                                                                                  \
    unsigned int GetAlarmPicID2() const override                                                                       \
    {                                                                                                                  \
        return CBaseAlarm::GetAlarmPicID2();                                                                           \
    }                                                                                                                  \
    std::vector<unsigned int> GetAlarmPicSubIDs() const override                                                       \
    {                                                                                                                  \
        return CBaseAlarm::GetAlarmPicSubIDs();                                                                        \
    }                                                                                                                  \
    std::vector<AlarmPictureBufferInfo> GetAlarmPicBufferInfo() const override                                         \
    {                                                                                                                  \
        return CBaseAlarm::GetAlarmPicBufferInfo();                                                                    \
    }                                                                                                                  \
    unsigned int GetCameraID() const override                                                                          \
    {                                                                                                                  \
        return CBaseAlarm::GetCameraID();                                                                              \
    }                                                                                                                  \
    void SetCameraID(unsigned int cameraID) override                                                                   \
    {                                                                                                                  \
        CBaseAlarm::SetCameraID(cameraID);                                                                             \
    }                                                                                                                  \
    std::int32_t GetFireScanWaitMode() const override                                                                  \
    {                                                                                                                  \
        return CBaseAlarm::GetFireScanWaitMode();                                                                      \
    }                                                                                                                  \
    std::vector<std::string> GetSubChannelIDs() const override                                                         \
    {                                                                                                                  \
        return CBaseAlarm::GetSubChannelIDs();                                                                         \
    }                                                                                                                  \
    AlarmPictureUrlType::enumAlarmPictureUrlType GetAlarmPictureUrlType() const override                               \
    {                                                                                                                  \
        return CBaseAlarm::GetAlarmPictureUrlType();                                                                   \
    }                                                                                                                  \
    void SetAlarmPictureUrlType(const AlarmPictureUrlType::enumAlarmPictureUrlType& type) override                     \
    {                                                                                                                  \
        CBaseAlarm::SetAlarmPictureUrlType(type);                                                                      \
    }                                                                                                                  \
    const IAlarmPulse* GetLastAlarmPulse() const override                                                              \
    {                                                                                                                  \
        return CBaseAlarm::GetLastAlarmPulse();                                                                        \
    }                                                                                                                  \
    const IAlarmDetails* GetAlarmDetails() const override                                                              \
    {                                                                                                                  \
        return CBaseAlarm::GetAlarmDetails();                                                                          \
    }

namespace tessel
{
class CAlarmInputAlarm : public CBaseAlarm
{
    TESSEL_ALARM_POOL(CAlarmInputAlarm);

public:
    CAlarmInputAlarm(Alarm::AlarmType alarmType, const std::string& deviceGUID, const std::string& deviceName,
                     Device::DeviceCategory category, const std::string& pluginID, std::time_t occurredTime,
                     const std::string& alarmInputGUID, const std::string& alarmInputName);

    ObjectType GetObjectType() const override { return OBJECT_ALARM_INPUT; }
    unsigned int GetObjectID() const override { return ALARM_NO_ID; } // found by GUID and plug-in ID
    std::string GetObjectGUID() const override { return m_strAlarmInputGUID; }
    std::string GetObjectName() const override { return m_strAlarmInputName; }

private:
    std::string m_strAlarmInputGUID;
    std::string m_strAlarmInputName;
};

class CNoneObjectAlarm : public CBaseAlarm
{
    TESSEL_ALARM_POOL(CNoneObjectAlarm);

public:
    CNoneObjectAlarm(Alarm::AlarmType alarmType, const std::string& deviceGUID, const std::string& deviceName,
                     Device::DeviceCategory category, const std::string& pluginID, std::time_t occurredTime);

    ObjectType GetObjectType() const override { return OBJECT_NONE; }
    unsigned int GetObjectID() const override { return ALARM_NO_ID; }
    std::string GetObjectGUID() const override { return {}; }
    std::string GetObjectName() const override { return {}; }
};

// Common part of the records that know their object by number and name; not a record of its own.
class CNumberNameAlarm : public CBaseAlarm
{
public:
    CNumberNameAlarm(Alarm::AlarmType alarmType, const std::string& deviceGUID, const std::string& deviceName,
                     Device::DeviceCategory category, const std::string& pluginID, std::time_t occurredTime,
                     unsigned int number, const std::string& name);

    unsigned int GetObjectID() const override { return m_uiNumber; }
    std::string GetObjectGUID() const override { return {}; }
    std::string GetObjectName() const override { return m_strName; }

private:
    unsigned int m_uiNumber;
    std::string m_strName;
};

#define TESSEL_NUMBER_NAME_ALARM(Class, Type)                                                                          \
    class Class : public CNumberNameAlarm                                                                              \
    {                                                                                                                  \
        TESSEL_ALARM_POOL(Class);                                                                                      \
                                                                                                                       \
    public:                                                                                                            \
        using CNumberNameAlarm::CNumberNameAlarm;                                                                      \
        ObjectType GetObjectType() const override { return Type; }                                                     \
    }

TESSEL_NUMBER_NAME_ALARM(CSubBoardAlarm, OBJECT_SUB_BOARD);
TESSEL_NUMBER_NAME_ALARM(CFanAlarm, OBJECT_FAN);
TESSEL_NUMBER_NAME_ALARM(CSwitchAlarm, OBJECT_SWITCH);
TESSEL_NUMBER_NAME_ALARM(CSensorAlarm, OBJECT_SENSOR);

class CSubSystemAlarm : public CBaseAlarm, public ISubSystemAlarm
{
    TESSEL_ALARM_POOL(CSubSystemAlarm);

public:
    CSubSystemAlarm(Alarm::AlarmType alarmType, const std::string& deviceGUID, const std::string& deviceName,
                    Device::DeviceCategory category, const std::string& pluginID, std::time_t occurredTime,
                    unsigned int subSystemNo, const std::string& subSystemName, const std::string& deviceAddress);

    ObjectType GetObjectType() const override { return OBJECT_SUB_SYSTEM; }
    unsigned int GetObjectID() const override { return m_uiSubSystemNo; }
    std::string GetObjectGUID() const override { return {}; }
    std::string GetObjectName() const override { return m_strSubSystemName; }
    std::int32_t GetAlarmInterfaceType() const override { return 1; }
    TESSEL_ALARM_FORWARD_TO_BASE()
    std::string GetDeviceAddress() const override { return m_strDeviceAddress; }

private:
    unsigned int m_uiSubSystemNo;
    std::string m_strSubSystemName;
    std::string m_strDeviceAddress;
};

class CExtraInfoAlarm : public CBaseAlarm, public IExtraInfoAlarm
{
    TESSEL_ALARM_POOL(CExtraInfoAlarm);

public:
    CExtraInfoAlarm(Alarm::AlarmType alarmType, const std::string& deviceGUID, const std::string& deviceName,
                    Device::DeviceCategory category, const std::string& pluginID, std::time_t occurredTime,
                    const std::string& extraInfo);

    ObjectType GetObjectType() const override { return OBJECT_EXTRA_INFO; }
    unsigned int GetObjectID() const override { return ALARM_NO_ID; }
    std::string GetObjectGUID() const override { return {}; }
    std::string GetObjectName() const override { return {}; }
    std::int32_t GetAlarmInterfaceType() const override { return 2; }
    TESSEL_ALARM_FORWARD_TO_BASE()
    std::string GetExtraInfo() const override { return m_strExtraInfo; }

private:
    std::string m_strExtraInfo;
};

class CDeviceInfoPulse : public IDeviceInfoAlarmPulse
{
public:
    CDeviceInfoPulse(std::time_t triggerTime, const std::string& deviceInfo)
        : m_tTriggerTime(triggerTime), m_strDeviceInfo(deviceInfo)
    {
    }
    std::int32_t GetPulseType() const override { return 1; }
    std::time_t GetTriggerTime() const override { return m_tTriggerTime; }
    unsigned int GetPulseNo() const override { return m_uiPulseNo; }
    std::string GetDeviceInfo() const override { return m_strDeviceInfo; }
    void SetPulseNo(unsigned int pulseNo) override { m_uiPulseNo = pulseNo; }
    void CopyFrom(const IDeviceInfoAlarmPulse& pulse);

private:
    std::time_t m_tTriggerTime;
    std::string m_strDeviceInfo;
    unsigned int m_uiPulseNo = 0;
};

class CDeviceInfoAlarmDetails : public IDeviceInfoAlarmDetails
{
public:
    CDeviceInfoAlarmDetails(const std::string& details, unsigned int regionNo, const std::string& regionGUID,
                            const std::string& channelGUID, std::string cidCode, unsigned int subSysNo,
                            unsigned int userType, const std::string& userName, unsigned int keyUserNo);
    std::int32_t GetDetailsType() const override { return 1; }
    std::string GetDetails() const override { return m_strDetails; }
    unsigned int GetRegionNo() const override { return m_uiRegionNo; }
    std::string GetAbsRegionGUID() const override { return m_strRegionGUID; }
    std::string GetChannelGUID() const override { return m_strChannelGUID; }
    std::string GetCIDCode() const override { return m_strCIDCode; }
    unsigned int GetSubSysNo() const override { return m_uiSubSysNo; }
    unsigned int GetUserType() const override { return m_uiUserType; }
    std::string GetUserName() const override { return m_strUserName; }
    unsigned int GetKeyUserNo() const override { return m_uiKeyUserNo; }

private:
    std::string m_strDetails;
    unsigned int m_uiRegionNo;
    std::string m_strRegionGUID;
    std::string m_strChannelGUID;
    std::string m_strCIDCode;
    unsigned int m_uiSubSysNo;
    unsigned int m_uiUserType;
    unsigned int m_uiKeyUserNo;
    std::string m_strUserName;
};

class CDeviceInfoAlarm : public CNoneObjectAlarm
{
    TESSEL_ALARM_POOL(CDeviceInfoAlarm);

public:
    CDeviceInfoAlarm(Alarm::AlarmType alarmType, const std::string& deviceGUID, const std::string& deviceName,
                     Device::DeviceCategory category, const std::string& pluginID, std::time_t occurredTime,
                     const std::string& details, unsigned int regionNo, const std::string& regionGUID,
                     const std::string& channelGUID, const std::string& cidCode, unsigned int subSysNo,
                     unsigned int userType, const std::string& userName, unsigned int keyUserNo);

    ObjectType GetObjectType() const override { return OBJECT_DEVICE_INFO; }
    const IAlarmPulse* GetLastAlarmPulse() const override { return &m_pulse; }
    const IAlarmDetails* GetAlarmDetails() const override { return &m_details; }
    bool CopyAlarmPulse(const IAlarmPulse* pulse) override;
    virtual void SetPulseNo(unsigned int pulseNo) { m_pulse.SetPulseNo(pulseNo); }

private:
    CDeviceInfoPulse m_pulse;
    CDeviceInfoAlarmDetails m_details;
};

class CScreenControllerAlarmPulse : public IScreenControllerAlarmPulse
{
public:
    explicit CScreenControllerAlarmPulse(std::time_t triggerTime) : m_tTriggerTime(triggerTime) {}
    std::int32_t GetPulseType() const override { return 2; }
    std::time_t GetTriggerTime() const override { return m_tTriggerTime; }
    unsigned int GetPulseNo() const override { return m_uiPulseNo; }
    void SetPulseNo(unsigned int pulseNo) override { m_uiPulseNo = pulseNo; }
    // Takes the number and trigger time of a pulse of the same kind; false, unchanged, otherwise.
    bool CopyFrom(const IAlarmPulse* pulse);

private:
    std::time_t m_tTriggerTime;
    unsigned int m_uiPulseNo = 0;
};

class CScreenControllerAlarmDetails : public IScreenControllerAlarmDetails
{
public:
    CScreenControllerAlarmDetails(const std::string& details, BoardType boardType, std::int32_t subExceptionType)
        : m_strDetails(details), m_eBoardType(boardType), m_iSubExceptionType(subExceptionType)
    {
    }
    std::int32_t GetDetailsType() const override { return 0; }
    std::string GetDetails() const override { return m_strDetails; }
    BoardType GetBoardType() const override { return m_eBoardType; }
    std::int32_t GetSubExceptionType() const override { return m_iSubExceptionType; }

private:
    std::string m_strDetails;
    BoardType m_eBoardType;
    std::int32_t m_iSubExceptionType;
};

class CScreenControllerAlarm : public CNoneObjectAlarm
{
    TESSEL_ALARM_POOL(CScreenControllerAlarm);

public:
    CScreenControllerAlarm(Alarm::AlarmType alarmType, const std::string& deviceGUID, const std::string& deviceName,
                           Device::DeviceCategory category, const std::string& pluginID, std::time_t occurredTime,
                           std::time_t triggerTime, const std::string& details,
                           IScreenControllerAlarmDetails::BoardType boardType, std::int32_t subExceptionType);

    const IAlarmPulse* GetLastAlarmPulse() const override { return &m_pulse; }
    const IAlarmDetails* GetAlarmDetails() const override { return &m_details; }
    bool CopyAlarmPulse(const IAlarmPulse* pulse) override { return m_pulse.CopyFrom(pulse); }
    virtual void SetPulseNo(unsigned int pulseNo) { m_pulse.SetPulseNo(pulseNo); }

private:
    CScreenControllerAlarmPulse m_pulse;
    CScreenControllerAlarmDetails m_details;
};

class CSignalInputAlarm : public CBaseAlarm
{
    TESSEL_ALARM_POOL(CSignalInputAlarm);

public:
    CSignalInputAlarm(Alarm::AlarmType alarmType, const std::string& deviceGUID, const std::string& deviceName,
                      Device::DeviceCategory category, const std::string& pluginID, std::time_t occurredTime,
                      unsigned int inputNo, const std::string& inputName, std::time_t triggerTime,
                      const std::string& details);

    ObjectType GetObjectType() const override { return OBJECT_SIGNAL_INPUT; }
    unsigned int GetObjectID() const override { return m_uiInputNo; }
    std::string GetObjectGUID() const override { return {}; }
    std::string GetObjectName() const override { return m_strInputName; }
    const IAlarmPulse* GetLastAlarmPulse() const override { return &m_pulse; }
    const IAlarmDetails* GetAlarmDetails() const override { return &m_details; }
    bool CopyAlarmPulse(const IAlarmPulse* pulse) override { return m_pulse.CopyFrom(pulse); }

private:
    CScreenControllerAlarmPulse m_pulse;
    CScreenControllerAlarmDetails m_details;
    unsigned int m_uiInputNo;
    std::string m_strInputName;
};
} // namespace tessel
