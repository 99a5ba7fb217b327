#pragma once
// Records of alarms of one video channel: plain, with one picture, with intelligent-analysis information
// and a pulse, and with a pulse that carries a picture URL.

#include "logical/Alarm/AlarmPool.h"
#include "logical/Alarm/BaseAlarm.h"
#include "logical/Alarm/IntelAlarmInfoSource.h"
#include <PluginAPI/Alarm/IntelAlarmInfoStruct.h>

namespace tessel
{
class CIDSIntelAlarmPulse : public IIDSIntelAlarmPulse
{
public:
    explicit CIDSIntelAlarmPulse(std::time_t triggerTime) : m_tTriggerTime(triggerTime) {}
    std::int32_t GetPulseType() const override { return 0; }
    std::time_t GetTriggerTime() const override { return m_tTriggerTime; }
    unsigned int GetPulseNo() const override { return m_uiPulseNo; }
    void SetPulseNo(unsigned int pulseNo) override { m_uiPulseNo = pulseNo; }
    void SetTriggerTime(std::time_t triggerTime) { m_tTriggerTime = triggerTime; }

private:
    std::time_t m_tTriggerTime;
    unsigned int m_uiPulseNo = 0;
};

class CIntelUrlAlarmPulse : public IIntelUrlAlarmPulse
{
public:
    CIntelUrlAlarmPulse(std::time_t triggerTime, const std::string& url) : m_tTriggerTime(triggerTime), m_strURL(url) {}
    std::int32_t GetPulseType() const override { return 6; }
    std::time_t GetTriggerTime() const override { return m_tTriggerTime; }
    unsigned int GetPulseNo() const override { return m_uiPulseNo; }
    std::string GetIntelUrlAlarmURL() const override { return m_strURL; }
    void SetPulseNo(unsigned int pulseNo) override { m_uiPulseNo = pulseNo; }
    void CopyFrom(const IIntelUrlAlarmPulse& pulse);

private:
    std::time_t m_tTriggerTime;
    unsigned int m_uiPulseNo = ALARM_NO_ID;
    std::string m_strURL;
};

class CChannelAlarm : public CBaseAlarm
{
    TESSEL_ALARM_POOL(CChannelAlarm);

public:
    CChannelAlarm(Alarm::AlarmType alarmType, const std::string& deviceGUID, const std::string& deviceName,
                  Device::DeviceCategory category, const std::string& pluginID, std::time_t occurredTime,
                  const std::string& channelGUID, const std::string& channelName, unsigned int picID,
                  unsigned int picID2);

    ObjectType GetObjectType() const override { return OBJECT_CHANNEL; }
    unsigned int GetObjectID() const override { return m_uiObjectID; }
    std::string GetObjectGUID() const override { return m_strChannelGUID; }
    std::string GetObjectName() const override { return m_strChannelName; }
    unsigned int GetAlarmPicID() const override { return m_uiPicID; }
    unsigned int GetAlarmPicID2() const override { return m_uiPicID2; }

    virtual void SetAlarmPicUrl(const std::string& url) { m_strPicUrl = url; }
    virtual std::string GetAlarmPicUrl() const { return m_strPicUrl; }

private:
    unsigned int m_uiObjectID = ALARM_NO_ID; // the channel is known by its GUID
    std::string m_strChannelGUID;
    std::string m_strChannelName;
    unsigned int m_uiPicID;
    unsigned int m_uiPicID2;
    std::string m_strPicUrl;
};

class CIntelAlarm : public CChannelAlarm
{
    TESSEL_ALARM_POOL(CIntelAlarm);

public:
    CIntelAlarm(Alarm::AlarmType alarmType, const std::string& deviceGUID, const std::string& deviceName,
                Device::DeviceCategory category, const std::string& pluginID, std::time_t occurredTime,
                const std::string& channelGUID, const std::string& channelName, unsigned int picID);
};

// The second base adds no slot to the record's own table: its one operation is the record's own.
class CChannelIntelAlarm : public CChannelAlarm, public IIntelAlarmInfoSource
{
    TESSEL_ALARM_POOL(CChannelIntelAlarm);

public:
    CChannelIntelAlarm(Alarm::AlarmType alarmType, const std::string& deviceGUID, const std::string& deviceName,
                       Device::DeviceCategory category, const std::string& pluginID, std::time_t occurredTime,
                       const std::string& channelGUID, const std::string& channelName, std::time_t triggerTime,
                       unsigned int picID, unsigned int picID2);

    const IAlarmPulse* GetLastAlarmPulse() const override { return &m_pulse; }
    bool CopyAlarmPulse(const IAlarmPulse* pulse) override;
    virtual void SetPulseNo(unsigned int pulseNo) { m_pulse.SetPulseNo(pulseNo); }
    IntelAlarmInfoStruct GetIntelAlarmInfoData() const override { return m_struIntelInfo; }

protected:
    // For the derived records that carry their own information record.
    void SetIntelAlarmInfoData(const IntelAlarmInfoStruct& info) { m_struIntelInfo = info; }

private:
    IntelAlarmInfoStruct m_struIntelInfo;
    CIDSIntelAlarmPulse m_pulse;
};

class CChannelIntelUrlAlarm : public CChannelIntelAlarm
{
    TESSEL_ALARM_POOL(CChannelIntelUrlAlarm);

public:
    CChannelIntelUrlAlarm(Alarm::AlarmType alarmType, const std::string& deviceGUID, const std::string& deviceName,
                          Device::DeviceCategory category, const std::string& pluginID, std::time_t occurredTime,
                          const std::string& channelGUID, const std::string& channelName, std::time_t triggerTime,
                          const std::string& url, const IntelAlarmInfoStruct& info);

    ObjectType GetObjectType() const override { return OBJECT_CHANNEL_URL; }
    const IAlarmPulse* GetLastAlarmPulse() const override { return &m_urlPulse; }
    bool CopyAlarmPulse(const IAlarmPulse* pulse) override;
    void SetPulseNo(unsigned int pulseNo) override { m_urlPulse.SetPulseNo(pulseNo); }

private:
    CIntelUrlAlarmPulse m_urlPulse;
};
} // namespace tessel
