#include "logical/Local/LocalLog.h"

#include "logical/Local/AlarmLogIDKey.h"
#include "logical/Local/AlarmLogSession.h"
#include "logical/Local/LogIDCacheManager.h"
#include "logical/Local/MessageLoopForLog.h"
#include "logical/Local/OperationLogSession.h"
#include "logical/Local/SystemLogSession.h"
#include "logical/Local/ThermometricLogSession.h"
#include "logical/System/SystemConfig.h"
#include "logical/System/SystemManager.h"

#include <Tamber/Error.h>
#include <Tamber/Log.h>
#include <Tamber/Singleton.h>
#include <Tamber/Task.h>
#include <Tamber/TimeUtil.h>

#include <algorithm>
#include <limits>
#include <mutex>

namespace tessel
{
namespace details
{
std::atomic<unsigned int> idAlarmLogMax{0};
time_t tmNextClearDay = time(nullptr);
time_t tmTempDataNextClearDay = time(nullptr);
std::atomic<int> nLogDBBeginCount{0};
std::atomic<int> nLogDBCommitCount{0};
} // namespace details

namespace
{
const char* const kLogCategory = "CLocalLog";
const std::size_t kBatchThreshold = 20;
const int kThermometricDays = 7;
const unsigned int kNoLogID = 0xFFFFFFFF;
const int kErrorNoNewID = 1;

std::mutex g_batchMutex; // the batching check and its two posts

// Until the largest ID of table AlarmLog has been read, no ID is handed out: counting on from 0 would give
// new logs the IDs of stored rows.
std::atomic<bool> g_alarmLogIDKnown{false};
std::mutex g_alarmLogIDMutex; // the read of the largest ID and the setting of the counter from it

bool ReadAlarmLogIDBase()
{
    unsigned int maxId = 0;
    if (!AlarmLogSession::QueryMaxAlarmID(maxId))
    {
        TLOG_ERROR(kLogCategory, "Alarm log ID refused: the largest ID of table AlarmLog could not be read.");
        return false;
    }
    details::idAlarmLogMax.exchange(maxId);
    g_alarmLogIDKnown = true;
    return true;
}

CMessageLoopForLog& Loop()
{
    return *Tamber::CSingleton<CMessageLoopForLog>::Instance();
}

void PurgeExpiredLogs()
{
    const unsigned int days = Tamber::CSingleton<CSystemManager>::Instance()->GetSystemConfig()->GetLogRetentionTime();
    // A stored -1 reads as 0xFFFFFFFF days: as an int it would put the cut ahead of today and purge every log.
    const int back = static_cast<int>(std::min<unsigned int>(days, std::numeric_limits<int>::max()));
    const time_t cut = Tamber::TimeUtil::GotoDay(-back);
    AlarmLogSession::RemoveBefor(cut);
    OperationLogSession::RemoveBefor(cut);
    SystemLogSession::RemoveBefor(cut);
    details::tmNextClearDay = Tamber::TimeUtil::GotoDay(1);
}

void PurgeWhenDue()
{
    if (details::tmNextClearDay < time(nullptr))
    {
        PurgeExpiredLogs();
    }
}

void PurgeThermometricWhenDue()
{
    if (details::tmTempDataNextClearDay < time(nullptr))
    {
        ThermometricLogSession::RemoveBefor(Tamber::TimeUtil::GotoDay(-kThermometricDays));
        details::tmTempDataNextClearDay = Tamber::TimeUtil::GotoDay(1);
    }
}

class CInsertAlarmLogTask : public Tamber::CTask
{
public:
    explicit CInsertAlarmLogTask(const AlarmLogStruct& log) : m_log(log) {}
    void Exec() override
    {
        AlarmLogSession::Insert(m_log);
        PurgeWhenDue();
    }

private:
    const AlarmLogStruct m_log;
};

class CInsertOperationLogTask : public Tamber::CTask
{
public:
    explicit CInsertOperationLogTask(const OperationLogStruct& log) : m_log(log) {}
    void Exec() override
    {
        OperationLogSession::Insert(m_log);
        PurgeWhenDue();
    }

private:
    const OperationLogStruct m_log;
};

class CInsertSystemLogTask : public Tamber::CTask
{
public:
    explicit CInsertSystemLogTask(const SystemLogStruct& log) : m_log(log) {}
    void Exec() override
    {
        SystemLogSession::Insert(m_log);
        PurgeWhenDue();
    }

private:
    const SystemLogStruct m_log;
};

class CInsertThermometricLogTask : public Tamber::CTask
{
public:
    explicit CInsertThermometricLogTask(const ThermometricLogStruct& log) : m_log(log) {}
    void Exec() override
    {
        ThermometricLogSession::Insert(m_log);
        PurgeThermometricWhenDue();
    }

private:
    const ThermometricLogStruct m_log;
};

class CUpdateAlarmLogUrlTask : public Tamber::CTask
{
public:
    CUpdateAlarmLogUrlTask(const std::string& url, unsigned int logID, unsigned int alarmID, unsigned int pulseNo,
                           long occurTime)
        : m_url(url), m_logID(logID), m_alarmID(alarmID), m_pulseNo(pulseNo), m_occurTime(occurTime)
    {
    }
    void Exec() override { AlarmLogSession::UpdateAlarmPicUrl(m_url, m_logID, m_alarmID, m_pulseNo, m_occurTime); }

private:
    const std::string m_url;
    const unsigned int m_logID;
    const unsigned int m_alarmID;
    const unsigned int m_pulseNo;
    const long m_occurTime;
};

class CUpdateCommentTask : public Tamber::CTask
{
public:
    CUpdateCommentTask(const std::string& comment, unsigned int alarmID, unsigned int pulseNo, long occurTime)
        : m_comment(comment), m_alarmID(alarmID), m_pulseNo(pulseNo), m_occurTime(occurTime)
    {
    }
    void Exec() override { AlarmLogSession::UpdateComment(m_comment, m_alarmID, m_pulseNo, m_occurTime); }

private:
    const std::string m_comment;
    const unsigned int m_alarmID;
    const unsigned int m_pulseNo;
    const long m_occurTime;
};

class CUpdateDetailTask : public Tamber::CTask
{
public:
    CUpdateDetailTask(const std::string& detail, unsigned int logID, unsigned int alarmID, unsigned int pulseNo,
                      long occurTime)
        : m_detail(detail), m_logID(logID), m_alarmID(alarmID), m_pulseNo(pulseNo), m_occurTime(occurTime)
    {
    }
    void Exec() override { AlarmLogSession::UpdateDetail(m_detail, m_logID, m_alarmID, m_pulseNo, m_occurTime); }

private:
    const std::string m_detail;
    const unsigned int m_logID;
    const unsigned int m_alarmID;
    const unsigned int m_pulseNo;
    const long m_occurTime;
};

// When the writer falls behind, the writes waiting run inside one transaction: a begin at the head of the
// queue and a commit at its tail. Only one batch is pending at a time.
void OptimizationLog()
{
    class CLocalDBBeginTask : public Tamber::CTask
    {
    public:
        ~CLocalDBBeginTask() override { --details::nLogDBBeginCount; }
        void Exec() override { OperationLogSession::Begin(); }
    };
    class CLocalDBCommitTask : public Tamber::CTask
    {
    public:
        ~CLocalDBCommitTask() override { --details::nLogDBCommitCount; }
        void Exec() override { OperationLogSession::Commit(); }
    };

    std::lock_guard<std::mutex> lock(g_batchMutex);
    if (details::nLogDBBeginCount > 0 || details::nLogDBCommitCount > 0)
    {
        return;
    }
    const std::size_t waiting = Loop().GetWorkTaskCount();
    if (waiting <= kBatchThreshold)
    {
        return;
    }
    ++details::nLogDBBeginCount;
    Loop().PostPriorityTask(new CLocalDBBeginTask);
    ++details::nLogDBCommitCount;
    Loop().PostTask(new CLocalDBCommitTask);
    TLOG_INFO(kLogCategory, "Log db start a transaction. Begin count: %d, Commit count: %d, Task count: %d",
              details::nLogDBBeginCount.load(), details::nLogDBCommitCount.load(), static_cast<int>(waiting));
}

void Post(Tamber::CTask* task)
{
    Loop().PostTask(task);
    OptimizationLog();
}

// 0xFFFFFFFF when the cache does not know the key.
unsigned int CachedLogID(unsigned int alarmID, unsigned int pulseNo)
{
    unsigned int logID = kNoLogID;
    Tamber::CSingleton<CLogIDCacheManager>::Instance()->GetLogID(logID, AlarmLogIDKey{alarmID, pulseNo});
    return logID;
}
} // namespace

CLocalLog::CLocalLog()
{
    std::lock_guard<std::mutex> lock(g_alarmLogIDMutex);
    g_alarmLogIDKnown = false;
    ReadAlarmLogIDBase();
}

void CLocalLog::AddAlarmLog(const AlarmLogStruct& log)
{
    if (log.ID == 0)
    {
        return; // a refused ID: the row would take another log's place
    }
    Post(new CInsertAlarmLogTask(log));
}

void CLocalLog::AddThermometricLog(const ThermometricLogStruct& log)
{
    Post(new CInsertThermometricLogTask(log));
}

void CLocalLog::AddOperationLog(const OperationLogStruct& log)
{
    Post(new CInsertOperationLogTask(log));
}

void CLocalLog::AddSystemLog(const SystemLogStruct& log)
{
    Post(new CInsertSystemLogTask(log));
}

unsigned int CLocalLog::MakeAlarmLogID()
{
    if (!g_alarmLogIDKnown)
    {
        std::lock_guard<std::mutex> lock(g_alarmLogIDMutex);
        if (!g_alarmLogIDKnown && !ReadAlarmLogIDBase())
        {
            Tamber::Error::SetLastError(0, kErrorNoNewID);
            return 0;
        }
    }
    return details::idAlarmLogMax.fetch_add(1) + 1;
}

void CLocalLog::SetAlarmLogUrl(const std::string& url, unsigned int alarmID, unsigned int pulseNo, long occurTime)
{
    Post(new CUpdateAlarmLogUrlTask(url, CachedLogID(alarmID, pulseNo), alarmID, pulseNo, occurTime));
}

void CLocalLog::SetAlarmLogComment(const std::string& comment, unsigned int alarmID, unsigned int pulseNo,
                                   long occurTime)
{
    Post(new CUpdateCommentTask(comment, alarmID, pulseNo, occurTime));
}

void CLocalLog::SetAlarmLogDetail(const std::string& detail, unsigned int alarmID, unsigned int pulseNo, long occurTime)
{
    Post(new CUpdateDetailTask(detail, CachedLogID(alarmID, pulseNo), alarmID, pulseNo, occurTime));
}

bool CLocalLog::FindAlarmLogs(std::vector<AlarmLogStruct>& out, long from, long to,
                              const std::vector<unsigned int>& userIDs, unsigned int limit, unsigned int lastID)
{
    if (from == -1 || to == -1)
    {
        return false;
    }
    AlarmLogSession::Query(out, from, to, userIDs, limit, lastID);
    return true;
}

bool CLocalLog::FindAlarmLogsEx(std::vector<AlarmLogStruct>& out, long from, long to,
                                const std::vector<unsigned int>& userIDs, unsigned int limit, Alarm::AlarmType type,
                                const std::string& deviceGUID, std::string deviceName, std::string detail,
                                unsigned int lastID)
{
    if (from == -1 || to == -1)
    {
        return false;
    }
    AlarmLogSession::QueryEx(out, from, to, userIDs, limit, type, deviceGUID, deviceName, detail, lastID);
    return true;
}

bool CLocalLog::FindOperationLogs(std::vector<OperationLogStruct>& out, long from, long to,
                                  const std::vector<unsigned int>& userIDs, unsigned int limit, unsigned int lastID)
{
    if (from == -1 || to == -1)
    {
        return false;
    }
    OperationLogSession::Query(out, from, to, userIDs, limit, lastID);
    return true;
}

bool CLocalLog::FindOperationLogsKelva(std::vector<OperationLogStruct>& out, long from, long to, unsigned int limit,
                                       unsigned int lastID)
{
    if (from == -1 || to == -1)
    {
        return false;
    }
    OperationLogSession::QueryAll(out, from, to, limit, lastID);
    return true;
}

bool CLocalLog::FindSystemLogs(std::vector<SystemLogStruct>& out, long from, long to,
                               const std::vector<unsigned int>& userIDs, unsigned int limit, unsigned int lastID)
{
    if (from == -1 || to == -1)
    {
        return false;
    }
    SystemLogSession::Query(out, from, to, userIDs, limit, lastID);
    return true;
}

void CLocalLog::ClearExpiredLog()
{
    PurgeExpiredLogs();
}
} // namespace tessel
