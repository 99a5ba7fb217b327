#pragma once
// Read-only views over one entry of the client's local log, alike for alarm, operation and system entries.
// A view points into a vector its search owns, which must outlive it.

#include "ui/LocalLog/LogType.h"
#include <PluginAPI/Device/DeviceDefine.h>
#include <PluginAPI/Local/LocalLogDefine.h>

#include <cstdint>
#include <string>
#include <vector>

namespace tessel
{
struct AlarmLogStruct;
struct OperationLogStruct;
struct SystemLogStruct;
} // namespace tessel

namespace Tessel
{
class CLogSearchData
{
public:
    virtual ~CLogSearchData() = default;

    virtual std::string GetUserName() const { return m_strUserName; }
    virtual std::string GetDeviceName() const { return m_strDeviceName; }
    virtual std::string GetIconPath() const { return m_strIconPath; }
    virtual std::string GetElementName() const { return m_strElementName; }
    virtual std::string GetRelatedChannelNames() const { return m_strRelatedChannelNames; }
    virtual std::string GetGroupName() const { return m_strGroupName; }
    virtual int GetVideoFileID() const { return m_iVideoFileID; }
    virtual int GetPictureFileID() const { return m_iPictureFileID; }
    virtual int GetElementID() const { return m_iElementID; }
    virtual int GetLogType() const = 0;
    virtual std::int64_t GetOccurTime() const { return m_iOccurTime; }
    virtual std::string GetComment() const { return std::string(); }
    virtual std::string GetDetailInfo() const { return std::string(); }
    virtual LogType::Type GetLogKind() const = 0;
    virtual tessel::Device::DeviceCategory GetDeviceCategory() const = 0;
    virtual tessel::LocalLog::ElementType GetElementType() const = 0;
    virtual std::string GetPictureUrl() const { return m_strPictureUrl; }
    virtual std::string GetStorageServerGUID() const { return m_strStorageServerGUID; }
    virtual int GetStorageServerID() const { return m_iStorageServerID; }

protected:
    std::string m_strRelatedChannelNames;
    std::string m_strUserName;
    std::string m_strDeviceName;
    std::string m_strElementName;
    std::string m_strGroupName;
    std::string m_strIconPath;
    std::int32_t m_iElementID = -1;
    std::int32_t m_iVideoFileID = -1;
    std::int32_t m_iPictureFileID = -1;
    std::string m_strPictureUrl;
    std::string m_strStorageServerGUID;
    std::int32_t m_iStorageServerID = 0;
    std::int64_t m_iOccurTime = 0;
};

class CAlarmLogSearchData : public CLogSearchData
{
public:
    explicit CAlarmLogSearchData(const tessel::AlarmLogStruct* source);

    int GetVideoFileID() const override { return -1; }
    int GetPictureFileID() const override { return -1; }
    int GetLogType() const override;
    std::string GetComment() const override;
    std::string GetDetailInfo() const override;
    LogType::Type GetLogKind() const override { return LogType::ALARM_LOG; }
    tessel::Device::DeviceCategory GetDeviceCategory() const override;
    tessel::LocalLog::ElementType GetElementType() const override;

private:
    const tessel::AlarmLogStruct* m_pSource;
};

class COperatorLogSearchData : public CLogSearchData
{
public:
    explicit COperatorLogSearchData(const tessel::OperationLogStruct* source);

    std::string GetRelatedChannelNames() const override { return std::string(); }
    int GetLogType() const override;
    std::string GetDetailInfo() const override;
    LogType::Type GetLogKind() const override { return LogType::OPERATION_LOG; }
    tessel::Device::DeviceCategory GetDeviceCategory() const override;
    tessel::LocalLog::ElementType GetElementType() const override;
    std::string GetPictureUrl() const override { return std::string(); }
    std::string GetStorageServerGUID() const override { return std::string(); }
    int GetStorageServerID() const override { return 0; }

private:
    const tessel::OperationLogStruct* m_pSource;
};

class CSystemLogSearchData : public CLogSearchData
{
public:
    explicit CSystemLogSearchData(const tessel::SystemLogStruct* source);

    std::string GetDeviceName() const override { return std::string(); }
    std::string GetIconPath() const override { return std::string(); }
    std::string GetElementName() const override { return std::string(); }
    std::string GetRelatedChannelNames() const override { return std::string(); }
    std::string GetGroupName() const override { return std::string(); }
    int GetVideoFileID() const override { return -1; }
    int GetPictureFileID() const override { return -1; }
    int GetElementID() const override { return -1; }
    int GetLogType() const override;
    LogType::Type GetLogKind() const override { return LogType::SYSTEM_LOG; }
    tessel::Device::DeviceCategory GetDeviceCategory() const override { return tessel::Device::DeviceCategory(-1); }
    tessel::LocalLog::ElementType GetElementType() const override { return tessel::LocalLog::ElementType(-1); }
    std::string GetPictureUrl() const override { return std::string(); }
    std::string GetStorageServerGUID() const override { return std::string(); }
    int GetStorageServerID() const override { return 0; }

private:
    const tessel::SystemLogStruct* m_pSource;
};

// Appends one view per entry, alarm entries first, then operation, then system ones; the caller deletes them.
void CreateLogSearchData(std::vector<CLogSearchData*>& views, const std::vector<tessel::AlarmLogStruct>& alarms,
                         const std::vector<tessel::OperationLogStruct>& operations,
                         const std::vector<tessel::SystemLogStruct>& systems);
// Earliest first, by the signed times.
void SortLogSearchData(std::vector<CLogSearchData*>& views);
} // namespace Tessel
