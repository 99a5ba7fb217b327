#pragma once
// The local logs: alarm, operation, system and thermometric. Writes are copied into tasks for the log
// writer thread; when more than 20 of them wait, the waiting writes run in one transaction. Searches run
// on the caller's thread. Logs older than the retention time are purged at start and then at most once a
// day, thermometric logs after 7 days.

#include <PluginAPI/Alarm/AlarmDefine.h>
#include <PluginAPI/Local/LogcalLog.h>

#include <atomic>
#include <ctime>
#include <string>
#include <vector>

namespace tessel
{
namespace details
{
// The highest alarm log ID handed out or found in table AlarmLog.
extern std::atomic<unsigned int> idAlarmLogMax;
// When the next purge of the alarm, operation and system logs is due; the process start at first.
extern time_t tmNextClearDay;
// When the next purge of the thermometric logs is due; the process start at first.
extern time_t tmTempDataNextClearDay;
// Batch-begin and batch-commit tasks posted and not yet destroyed.
extern std::atomic<int> nLogDBBeginCount;
extern std::atomic<int> nLogDBCommitCount;
} // namespace details

class CLocalLog : public ILogcalLog
{
public:
    // Continues the alarm log IDs from the largest one in table AlarmLog; while that cannot be read, no ID
    // is handed out, and every MakeAlarmLogID tries the read again.
    CLocalLog();
    CLocalLog(const CLocalLog&) = delete;
    CLocalLog& operator=(const CLocalLog&) = delete;

    void AddAlarmLog(const AlarmLogStruct& log) override;
    void AddThermometricLog(const ThermometricLogStruct& log) override;
    void AddOperationLog(const OperationLogStruct& log) override;
    void AddSystemLog(const SystemLogStruct& log) override;
    unsigned int MakeAlarmLogID() override;
    // The row by its ID when the log-ID cache knows (alarm, pulse), else the rows of that time, alarm and pulse.
    void SetAlarmLogUrl(const std::string& url, unsigned int alarmID, unsigned int pulseNo, long occurTime) override;
    // The rows of that time, alarm and pulse.
    void SetAlarmLogComment(const std::string& comment, unsigned int alarmID, unsigned int pulseNo,
                            long occurTime) override;
    // As SetAlarmLogUrl.
    void SetAlarmLogDetail(const std::string& detail, unsigned int alarmID, unsigned int pulseNo,
                           long occurTime) override;

    // Searches append to out. False (out untouched) when from or to is -1. A search that pages on passes the
    // last row received: `from` its time and `lastID` its ID (0xFFFFFFFF: none).
    bool FindAlarmLogs(std::vector<AlarmLogStruct>& out, long from, long to, const std::vector<unsigned int>& userIDs,
                       unsigned int limit, unsigned int lastID = 0xFFFFFFFF);
    bool FindAlarmLogsEx(std::vector<AlarmLogStruct>& out, long from, long to, const std::vector<unsigned int>& userIDs,
                         unsigned int limit, Alarm::AlarmType type, const std::string& deviceGUID,
                         std::string deviceName, std::string detail, unsigned int lastID = 0xFFFFFFFF);
    bool FindOperationLogs(std::vector<OperationLogStruct>& out, long from, long to,
                           const std::vector<unsigned int>& userIDs, unsigned int limit,
                           unsigned int lastID = 0xFFFFFFFF);
    // Every operator's (the recorder edition).
    bool FindOperationLogsKelva(std::vector<OperationLogStruct>& out, long from, long to, unsigned int limit,
                                unsigned int lastID = 0xFFFFFFFF);
    bool FindSystemLogs(std::vector<SystemLogStruct>& out, long from, long to, const std::vector<unsigned int>& userIDs,
                        unsigned int limit, unsigned int lastID = 0xFFFFFFFF);

    // The purge of the alarm, operation and system logs, now, on the caller's thread.
    void ClearExpiredLog();
};
} // namespace tessel
