#include "ui/LocalLog/AlarmHostRemoteLogSearchThread.h"

#include "ui/LocalLog/LogRows.h"
#include "ui/LocalLog/LogSearchWalks.h"

#include <QtCore/QMutexLocker>

namespace Tessel
{
CAlarmHostRemoteLogSearchThread::CAlarmHostRemoteLogSearchThread() = default;

CAlarmHostRemoteLogSearchThread::~CAlarmHostRemoteLogSearchThread()
{
    {
        QMutexLocker lock(&m_mutex);
        m_bStop = true;
    }
    wait();
    m_listItems.clear();
}

void CAlarmHostRemoteLogSearchThread::SetQueryInfo(int userID, DAXO_TIME* start, DAXO_TIME* end)
{
    QMutexLocker lock(&m_mutex);
    m_iUserID = userID;
    m_struStartTime = start != nullptr ? *start : DAXO_TIME{};
    m_struEndTime = end != nullptr ? *end : DAXO_TIME{};
}

bool CAlarmHostRemoteLogSearchThread::StartThread()
{
    if (isRunning())
    {
        return false;
    }
    {
        QMutexLocker lock(&m_mutex);
        m_bStop = false;
    }
    start(QThread::InheritPriority);
    return !isFinished();
}

void CAlarmHostRemoteLogSearchThread::Stop()
{
    QMutexLocker lock(&m_mutex);
    m_bStop = true;
}

void CAlarmHostRemoteLogSearchThread::GetLogSearchData(QList<OxelGUIToolkit::CTreeViewItem*>& list)
{
    QMutexLocker lock(&m_mutex);
    list = m_listItems;
}

void CAlarmHostRemoteLogSearchThread::GetLogInfo(std::vector<tagDAXO_ALARMHOST_LOG_RET*>& logs, int handle)
{
    LogWalk::FetchLogs(handle, logs, m_bStop, DAXO_FindNextAlarmHostLog, DAXO_FindAlarmHostLogClose,
                       [this]() { Stop(); });
}

int CAlarmHostRemoteLogSearchThread::Open(int userID, const DAXO_TIME& start, const DAXO_TIME& end)
{
    // Built afresh for every open.
    DAXO_ALARMHOST_SEARCH_LOG_PARAM condition{};
    condition.wMajorType = 0;
    condition.wMinorType = 0;
    condition.struStartTime = start;
    condition.struEndTime = end;
    m_iHandle = DAXO_FindAlarmHostLog(userID, 2, &condition);
    return m_iHandle;
}

void CAlarmHostRemoteLogSearchThread::run()
{
    int userID = -1;
    DAXO_TIME start{};
    DAXO_TIME end{};
    {
        QMutexLocker lock(&m_mutex);
        m_listItems.clear();
        userID = m_iUserID;
        start = m_struStartTime;
        end = m_struEndTime;
    }
    if (userID < 0)
    {
        emit SignalSearchError();
        emit SignalOver(false);
        return;
    }
    unsigned int taken = 0;
    std::vector<tagDAXO_ALARMHOST_LOG_RET*> pending;
    GetLogInfo(pending, Open(userID, start, end));
    LogWalk::SortByTime(pending);
    LogWalk::PageLogs(
        pending, taken, m_bStop, true,
        [&](DAXO_TIME& from, std::vector<tagDAXO_ALARMHOST_LOG_RET*>& batch)
        {
            if (Open(userID, from, end) < 0)
            {
                DAXO_GetLastError();
            }
            GetLogInfo(batch, m_iHandle);
            LogWalk::SortByTime(batch);
        },
        [&](const tagDAXO_ALARMHOST_LOG_RET& log)
        {
            OxelGUIToolkit::CTreeViewItem* row = NewAlarmHostLogRow(log);
            QMutexLocker lock(&m_mutex);
            m_listItems.append(row);
        });
    LogWalk::Release(pending);
    if (taken == 0)
    {
        emit SignalSearchError();
    }
    else
    {
        emit SignalOver(taken > LogWalk::kCap);
    }
}
} // namespace Tessel
