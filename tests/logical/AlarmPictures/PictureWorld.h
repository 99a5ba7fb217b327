#pragma once
// Fixture of the alarm-picture tests: the group-tree world with a camera device and a storage server in
// the device-library simulation, the uploaders started without their threads (each test runs their
// cycles itself), a fake local log and a settable alarm record.

#include "logical/Alarm/BaseAlarm.h"
#include "logical/Local/AlarmLogStruct.h"
#include "tests/logical/Groups/GroupTreeTest.h"
#include <PluginAPI/Local/LogcalLog.h>

#include <DaxoSDK/DaxoSDK.h>

#include <mutex>
#include <string>
#include <vector>

namespace tessel::test
{
class CTestPulse : public IAlarmPulse
{
public:
    CTestPulse(unsigned int pulseNo, std::time_t time) : m_uiPulseNo(pulseNo), m_tTime(time) {}
    std::int32_t GetPulseType() const override { return 0; }
    std::time_t GetTriggerTime() const override { return m_tTime; }
    unsigned int GetPulseNo() const override { return m_uiPulseNo; }

private:
    unsigned int m_uiPulseNo;
    std::time_t m_tTime;
};

// A record whose every answer the test sets.
class CTestAlarm : public CBaseAlarm
{
public:
    CTestAlarm(IAlarm::ObjectType type, const std::string& objectGUID, const std::string& pluginID)
        : CBaseAlarm(static_cast<Alarm::AlarmType>(3), "dev-guid", "Hall", Device::ENCODE_DEVICE, pluginID, 1000),
          m_eType(type), m_strGUID(objectGUID)
    {
    }
    ObjectType GetObjectType() const override { return m_eType; }
    unsigned int GetObjectID() const override { return uiObjectID; }
    std::string GetObjectGUID() const override { return m_strGUID; }
    std::string GetObjectName() const override { return strObjectName; }
    Alarm::AlarmType GetAlarmType() const override { return eAlarmType; }
    unsigned int GetAlarmPicID() const override { return uiPicID; }
    unsigned int GetAlarmPicID2() const override { return uiPicID2; }
    std::vector<unsigned int> GetAlarmPicSubIDs() const override { return vecSubIDs; }
    const IAlarmPulse* GetLastAlarmPulse() const override { return pPulse; }
    const IAlarmDetails* GetAlarmDetails() const override { return pDetails; }

    unsigned int uiObjectID = 0xFFFFFFFF;
    std::string strObjectName;
    Alarm::AlarmType eAlarmType = static_cast<Alarm::AlarmType>(3);
    unsigned int uiPicID = 0xFFFFFFFF;
    unsigned int uiPicID2 = 0xFFFFFFFF;
    std::vector<unsigned int> vecSubIDs;
    const IAlarmPulse* pPulse = nullptr;
    const IAlarmDetails* pDetails = nullptr;

private:
    ObjectType m_eType;
    std::string m_strGUID;
};

struct UrlUpdate
{
    std::string url;
    unsigned int alarmID;
    unsigned int pulseNo;
    long time;
};

class CFakeLocalLog : public ILogcalLog
{
public:
    void AddAlarmLog(const AlarmLogStruct& log) override;
    void AddThermometricLog(const ThermometricLogStruct&) override {}
    void AddOperationLog(const OperationLogStruct&) override {}
    void AddSystemLog(const SystemLogStruct&) override {}
    unsigned int MakeAlarmLogID() override;
    void SetAlarmLogUrl(const std::string& url, unsigned int alarmID, unsigned int pulseNo, long occurTime) override;
    void SetAlarmLogComment(const std::string&, unsigned int, unsigned int, long) override {}
    void SetAlarmLogDetail(const std::string&, unsigned int, unsigned int, long) override {}

    std::vector<AlarmLogStruct> Rows() const;
    std::vector<UrlUpdate> Urls() const;

private:
    mutable std::mutex m_mutex;
    unsigned int m_uiNextID = 100;
    std::vector<AlarmLogStruct> m_rows;
    std::vector<UrlUpdate> m_urls;
};

class CPictureWorld : public CGroupTreeTest
{
protected:
    static constexpr unsigned int kFirstChannel = 33;

    void SetUp() override;
    void TearDown() override;

    // A camera "ch-<n>" (channel number n) of the camera device at 10.0.0.5:8000, recorded by the storage
    // server "ss-guid".
    std::shared_ptr<FakeChannelData> AddCamera(int number);
    // Stream source `index` of the storage server names the camera device's channel `number` (kind 0,
    // IP device 1 at the IPv4 address); its switch is on.
    void RecordOnServer(int index, int number, bool switchOn = true);
    void SetServerConfig();

    // A stored picture of the given bytes.
    static unsigned int Store(const std::string& bytes);
    static bool IsStored(unsigned int picID);
    // The bytes of every upload made, by handle order.
    static std::vector<std::string> UploadedPictures();
    static int Count(const std::string& journalName);

    int m_iServerLogin = -1;
    int m_iCameraLogin = -1;
    tagDAXO_IPPARACFG_V40 m_config{};
    std::map<int, unsigned char> m_switches;
    CFakeLocalLog m_log;
};
} // namespace tessel::test
