#pragma once
// Exceptions of storage clusters of network video recorders (command 0x6020), reported as JSON documents:
// one device-information alarm per document, whose details list the reported figures and node addresses.

#include "logical/Alarm/BaseAlarmFactory.h"
#include "logical/Alarm/RawAlarmTask.h"

#include <DaxoSDK/DaxoAlarm.h>

#include <string>
#include <vector>

namespace tessel
{
enum JSON_ALARM_TYPE
{
    JSON_ALARM_NONE = 0,
    JSON_ALARM_SYSTEM_STORE_FULL = 1,
    JSON_ALARM_VERSION_ABNORMAL = 2,
    JSON_ALARM_NODE_OFFLINE = 3,
    JSON_ALARM_RECORD_CYCLE_ABNORMAL = 4,
    JSON_ALARM_IPC_TRANSFER_ABNORMAL = 5
};

// Numbers not reported stay -1, texts and lists empty.
struct SYSTEM_STOREFULL_ALARM_INFO
{
    int iChannelID = -1;
    int iUsedSpace = -1; // megabytes
    int iFreeSpace = -1;
};

struct VERSION_ABNORMAL_NODE_INFO
{
    std::string strIPAddress;
    std::string strNodeVersion;
};

struct VERSION_ABNORMAL_ALARM_INFO
{
    std::string strClusterVersion;
    int iExceptionNum = -1;
    std::vector<VERSION_ABNORMAL_NODE_INFO> vecNodes;
};

struct CLUSTER_OFFLINE_ALARM_INFO
{
    int iOfflineNum = -1;
    std::vector<std::string> vecIPAddresses;
};

struct STORAGECYCLE_ALARM_INFO
{
    int iTotalCapacity = -1; // megabytes
    int iQuotaCapacity = -1;
};

struct IPC_TRANSFER_NODE_INFO
{
    std::string strIPAddress;
    int iChannel = -1;
};

struct IPC_TRANSFER_ALARM_INFO
{
    int iAbnormalNum = -1;
    std::vector<IPC_TRANSFER_NODE_INFO> vecNodes;
};

// Each parser reads the zero-terminated text on its own. A text that does not parse gives the defaults; an
// error of the JSON library while members are read is logged and gives what was read before it.
JSON_ALARM_TYPE ParseAlarmTypeFromJson(const char* text);
SYSTEM_STOREFULL_ALARM_INFO ParseSystemSotreFullFromJson(const char* text);
VERSION_ABNORMAL_ALARM_INFO ParseVersionAbnormalFromJson(const char* text);
CLUSTER_OFFLINE_ALARM_INFO ParseClusterOfflineFromJson(const char* text);
STORAGECYCLE_ALARM_INFO ParseStorageCycleFromJson(const char* text);
IPC_TRANSFER_ALARM_INFO ParseIPCTransferAbnormalFromJson(const char* text);

class CClusterDevAlarmFactory : public CBaseAlarmFactory
{
public:
    struct RawClusterDevJsonAlarm
    {
        int iCommand = 0;
        DAXO_ALARMER struAlarmer{};
        std::vector<char> vecPayload; // the payload bytes, then a zero byte
        unsigned int uiLength = 0;

        int GetLoginID() const { return struAlarmer.lUserID; }
    };
    using CClusterDevAlarmTask = CRawAlarmTask<RawClusterDevJsonAlarm>;

    // Ignores a null or empty payload.
    void ReceiveRawData(int command, DAXO_ALARMER* alarmer, char* info, unsigned int length) override;
    void ProduceEIT(const RawClusterDevJsonAlarm& raw);
};
} // namespace tessel
