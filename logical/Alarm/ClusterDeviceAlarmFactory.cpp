#include "logical/Alarm/ClusterDeviceAlarmFactory.h"

#include "logical/Alarm/DeviceAlarmFactoryUtil.h"
#include "logical/Common/AlarmDetailsTranslation.h"
#include "logical/Common/ConvertUtil.h"
#include <PluginAPI/Device/AbstractDeviceStruct.h>

#include <Tamber/Log.h>

#include <json/json.h>

#include <cstring>
#include <new>

namespace tessel
{
namespace
{
const char* const kLogCategory = "[AlarmFactory]";

// Parses the text and hands the root to read; a library error is logged under the parser's name, and what
// read stored before it stays. The reader itself throws too, on a document nested past its limit: the
// parse runs inside the guard.
template <class Read> void ReadJson(const char* text, const char* parser, Read read)
{
    if (text == nullptr)
    {
        return;
    }
    try
    {
        Json::Reader reader;
        Json::Value root;
        if (reader.parse(text, text + std::strlen(text), root, true))
        {
            read(static_cast<const Json::Value&>(root));
        }
    }
    catch (const Json::Exception&)
    {
        TLOG_ERROR(kLogCategory, "<<json>> %s", parser);
    }
}

bool IsPresent(const Json::Value& value)
{
    return !value.isNull();
}

void ReadIfInt(const Json::Value& value, int& out)
{
    if (value.isInt())
    {
        out = value.asInt();
    }
}

void ReadIntIfPresent(const Json::Value& value, int& out)
{
    if (IsPresent(value))
    {
        out = value.asInt();
    }
}

void ReadTextIfPresent(const Json::Value& value, std::string& out)
{
    if (IsPresent(value))
    {
        out = value.asString();
    }
}

// Calls read for every element of a present list, in order.
template <class Read> void ForEachElement(const Json::Value& list, Read read)
{
    if (!IsPresent(list))
    {
        return;
    }
    for (Json::ArrayIndex i = 0; i < list.size(); ++i)
    {
        read(list[i]);
    }
}

std::string Label(const std::string& field, const std::string& value)
{
    return field + ": " + value;
}

std::string Separated(const std::string& item)
{
    return ", " + item;
}

std::string Megabytes(int value)
{
    return IntToStdString(value) + "MB";
}

// "<first>: nMB, <second>: mMB"; a value of -1 is not known and leaves its part out.
std::string MegabytePair(const std::string& firstLabel, int first, const std::string& secondLabel, int second)
{
    std::string text;
    if (first != -1)
    {
        text += Label(firstLabel, Megabytes(first));
    }
    if (second != -1)
    {
        text += Separated(Label(secondLabel, Megabytes(second)));
    }
    return text;
}

std::string StoreFullDetails(const SYSTEM_STOREFULL_ALARM_INFO& info)
{
    const AlarmDetailsTranslation& texts = g_struAlarmDetailsTranslation;
    return MegabytePair(texts.m_strUsedSpace, info.iUsedSpace, texts.m_strFreeSpace, info.iFreeSpace);
}

std::string CountDetails(int count)
{
    return count != -1 ? Label(g_struAlarmDetailsTranslation.m_strNumberOfExceptionalNVR, IntToStdString(count))
                       : std::string();
}

std::string AddressDetails(const std::string& address)
{
    return address.empty() ? std::string() : Separated(Label(g_struAlarmDetailsTranslation.m_strIPAddress, address));
}

std::string VersionDetails(const VERSION_ABNORMAL_ALARM_INFO& info)
{
    const AlarmDetailsTranslation& texts = g_struAlarmDetailsTranslation;
    std::string text;
    if (!info.strClusterVersion.empty())
    {
        text += Label(texts.m_strVersion, info.strClusterVersion);
    }
    if (info.iExceptionNum != -1)
    {
        text += Separated(CountDetails(info.iExceptionNum));
    }
    for (const VERSION_ABNORMAL_NODE_INFO& node : info.vecNodes)
    {
        text += AddressDetails(node.strIPAddress);
        if (!node.strNodeVersion.empty())
        {
            text += Separated(Label(texts.m_strExceptionalVersion, node.strNodeVersion));
        }
    }
    return text;
}

std::string OfflineDetails(const CLUSTER_OFFLINE_ALARM_INFO& info)
{
    std::string text = CountDetails(info.iOfflineNum);
    for (const std::string& address : info.vecIPAddresses)
    {
        text += AddressDetails(address);
    }
    return text;
}

std::string StorageCycleDetails(const STORAGECYCLE_ALARM_INFO& info)
{
    const AlarmDetailsTranslation& texts = g_struAlarmDetailsTranslation;
    return MegabytePair(texts.m_strTotalCapacity, info.iTotalCapacity, texts.m_strQuotaCapacity, info.iQuotaCapacity);
}

std::string TransferDetails(const IPC_TRANSFER_ALARM_INFO& info)
{
    std::string text = CountDetails(info.iAbnormalNum);
    for (const IPC_TRANSFER_NODE_INFO& node : info.vecNodes)
    {
        text += AddressDetails(node.strIPAddress);
    }
    return text;
}
} // namespace

JSON_ALARM_TYPE ParseAlarmTypeFromJson(const char* text)
{
    static const char* const kEventTypes[] = {"sysStorFull", "versionAbnormal", "nodeOffline", "recordCycleAbnormal",
                                              "ipcTransferAbnormal"};
    JSON_ALARM_TYPE type = JSON_ALARM_NONE;
    ReadJson(text, "ParseAlarmTypeFromJson",
             [&type](const Json::Value& root)
             {
                 const std::string eventType = root["eventType"].asString();
                 for (int i = 0; i < 5; ++i)
                 {
                     if (eventType == kEventTypes[i])
                     {
                         type = static_cast<JSON_ALARM_TYPE>(i + 1);
                     }
                 }
             });
    return type;
}

SYSTEM_STOREFULL_ALARM_INFO ParseSystemSotreFullFromJson(const char* text)
{
    SYSTEM_STOREFULL_ALARM_INFO info;
    ReadJson(text, "ParseSystemSotreFullFromJson",
             [&info](const Json::Value& root)
             {
                 info.iChannelID = root["channelID"].asInt();
                 const Json::Value& capacity = root["clusterCapacityInfo"];
                 if (IsPresent(capacity))
                 {
                     ReadIfInt(capacity["curCapacity"], info.iUsedSpace);
                     ReadIfInt(capacity["restCapacity"], info.iFreeSpace);
                 }
             });
    return info;
}

VERSION_ABNORMAL_ALARM_INFO ParseVersionAbnormalFromJson(const char* text)
{
    VERSION_ABNORMAL_ALARM_INFO info;
    ReadJson(text, "ParseVersionAbnormalFromJson",
             [&info](const Json::Value& root)
             {
                 const Json::Value& version = root["versionInfo"];
                 if (!IsPresent(version))
                 {
                     return;
                 }
                 ReadTextIfPresent(version["version"], info.strClusterVersion);
                 ReadIfInt(version["exceptionNum"], info.iExceptionNum);
                 ForEachElement(version["exceptionList"],
                                [&info](const Json::Value& element)
                                {
                                    VERSION_ABNORMAL_NODE_INFO node;
                                    const Json::Value& item = element["node"];
                                    ReadTextIfPresent(item["ipAddress"], node.strIPAddress);
                                    ReadTextIfPresent(item["nodeDeviceVersion"], node.strNodeVersion);
                                    info.vecNodes.push_back(node);
                                });
             });
    return info;
}

CLUSTER_OFFLINE_ALARM_INFO ParseClusterOfflineFromJson(const char* text)
{
    CLUSTER_OFFLINE_ALARM_INFO info;
    ReadJson(text, "ParseClusterOfflineFromJson",
             [&info](const Json::Value& root)
             {
                 const Json::Value& offline = root["offlineNodeInfo"];
                 if (!IsPresent(offline))
                 {
                     return;
                 }
                 ReadIntIfPresent(offline["offlinedNum"], info.iOfflineNum);
                 ForEachElement(offline["deviceOfflinedList"],
                                [&info](const Json::Value& element)
                                {
                                    const Json::Value& address = element["node"]["ipAddress"];
                                    if (IsPresent(address))
                                    {
                                        info.vecIPAddresses.push_back(address.asString());
                                    }
                                });
             });
    return info;
}

STORAGECYCLE_ALARM_INFO ParseStorageCycleFromJson(const char* text)
{
    STORAGECYCLE_ALARM_INFO info;
    ReadJson(text, "ParseStorageCycleFromJson",
             [&info](const Json::Value& root)
             {
                 const Json::Value& cycle = root["StorageCycle"];
                 if (IsPresent(cycle))
                 {
                     ReadIfInt(cycle["totalCapacity"], info.iTotalCapacity);
                     ReadIfInt(cycle["quotaCapacity"], info.iQuotaCapacity);
                 }
             });
    return info;
}

IPC_TRANSFER_ALARM_INFO ParseIPCTransferAbnormalFromJson(const char* text)
{
    IPC_TRANSFER_ALARM_INFO info;
    ReadJson(text, "ParseIPCTransferAbnormalFromJson",
             [&info](const Json::Value& root)
             {
                 const Json::Value& transfer = root["ipcTransferInfo"];
                 if (!IsPresent(transfer))
                 {
                     return;
                 }
                 ReadIntIfPresent(transfer["ipcTransferAbnormalNum"], info.iAbnormalNum);
                 ForEachElement(transfer["ipcInfoList"],
                                [&info](const Json::Value& element)
                                {
                                    IPC_TRANSFER_NODE_INFO node;
                                    const Json::Value& item = element["node"];
                                    ReadTextIfPresent(item["ipAddress"], node.strIPAddress);
                                    ReadIntIfPresent(item["channel"], node.iChannel);
                                    info.vecNodes.push_back(node);
                                });
             });
    return info;
}

void CClusterDevAlarmFactory::ReceiveRawData(int command, DAXO_ALARMER* alarmer, char* info, unsigned int length)
{
    if (alarmer == nullptr || info == nullptr || length == 0)
    {
        return;
    }
    CClusterDevAlarmTask* task = CClusterDevAlarmTask::Take(
        "CClusterDevAlarmFactory", command, [this](const RawClusterDevJsonAlarm& raw) { ProduceEIT(raw); });
    if (task == nullptr)
    {
        return;
    }
    RawClusterDevJsonAlarm& raw = task->GetRaw();
    raw.iCommand = command;
    raw.struAlarmer = *alarmer;
    raw.uiLength = length;
    try
    {
        // The parsers read a zero-terminated text: the copy ends in one whatever the payload holds.
        raw.vecPayload.reserve(length + 1u);
        raw.vecPayload.assign(info, info + length);
        raw.vecPayload.push_back('\0');
    }
    catch (const std::bad_alloc&)
    {
        delete task;
        details::LogAlarmTaskNoMemory("CClusterDevAlarmFactory", command);
        return;
    }
    PostAlarmTask(task);
}

void CClusterDevAlarmFactory::ProduceEIT(const RawClusterDevJsonAlarm& raw)
{
    const char* text = raw.vecPayload.data();
    const JSON_ALARM_TYPE type = ParseAlarmTypeFromJson(text);
    std::string detailsText;
    switch (type)
    {
    case JSON_ALARM_SYSTEM_STORE_FULL:
        detailsText = StoreFullDetails(ParseSystemSotreFullFromJson(text));
        break;
    case JSON_ALARM_VERSION_ABNORMAL:
        detailsText = VersionDetails(ParseVersionAbnormalFromJson(text));
        break;
    case JSON_ALARM_NODE_OFFLINE:
        detailsText = OfflineDetails(ParseClusterOfflineFromJson(text));
        break;
    case JSON_ALARM_RECORD_CYCLE_ABNORMAL:
        detailsText = StorageCycleDetails(ParseStorageCycleFromJson(text));
        break;
    case JSON_ALARM_IPC_TRANSFER_ABNORMAL:
        detailsText = TransferDetails(ParseIPCTransferAbnormalFromJson(text));
        break;
    default:
        return;
    }
    AbstractNorvDeviceStruct device;
    if (!details::FindAlarmDevice(device, raw.GetLoginID()))
    {
        return;
    }
    details::PushOneAlarm(details::NewDeviceInfoAlarm(details::AlarmCode(100803 + type), device, detailsText));
}
} // namespace tessel
