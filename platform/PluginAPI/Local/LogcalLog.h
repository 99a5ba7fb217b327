#pragma once
// The write side of the local logs. Every write returns at once and reports nothing: it runs later, in
// posting order, on the log writer thread.

#include <string>

namespace tessel
{
struct AlarmLogStruct;
struct OperationLogStruct;
struct SystemLogStruct;
struct ThermometricLogStruct;

class ILogcalLog
{
public:
    virtual ~ILogcalLog() = default;

    // The record's ID must come from MakeAlarmLogID; a log with ID 0 (a refused ID) is not written.
    virtual void AddAlarmLog(const AlarmLogStruct& log) = 0;
    virtual void AddThermometricLog(const ThermometricLogStruct& log) = 0;
    virtual void AddOperationLog(const OperationLogStruct& log) = 0;
    virtual void AddSystemLog(const SystemLogStruct& log) = 0;
    // Unique across threads, increasing in the order of the calls. 0, with the last error set, while the
    // largest stored ID cannot be read.
    virtual unsigned int MakeAlarmLogID() = 0;
    virtual void SetAlarmLogUrl(const std::string& url, unsigned int alarmID, unsigned int pulseNo, long occurTime) = 0;
    virtual void SetAlarmLogComment(const std::string& comment, unsigned int alarmID, unsigned int pulseNo,
                                    long occurTime) = 0;
    virtual void SetAlarmLogDetail(const std::string& detail, unsigned int alarmID, unsigned int pulseNo,
                                   long occurTime) = 0;
};
} // namespace tessel
