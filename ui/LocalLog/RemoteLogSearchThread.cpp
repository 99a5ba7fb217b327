/*
 * Searches a device's log in two passes on a worker thread and keeps the resulting tree rows
 * behind a mutex. The caller sets the query and the first IP channel, starts the thread and
 * collects the rows after a signal. run() works on its own copy of the query, and both passes
 * fetch, sort and page their records through the LogWalk helpers.
 */
#include "ui/LocalLog/RemoteLogSearchThread.h"

#include "ui/LocalLog/LogRows.h"
#include "ui/LocalLog/LogSearchWalks.h"

#include <QtCore/QMutexLocker>

namespace Tessel
{
CRemoteLogSearchThread::CRemoteLogSearchThread() = default;

CRemoteLogSearchThread::~CRemoteLogSearchThread()
{
    {
        QMutexLocker lock(&m_mutex);
        m_bStop = true;
    }
    // The lock is released before this wait because run() takes the same mutex; holding it here
    // would block both threads for good.
    wait();
    m_listItems.clear();
}

void CRemoteLogSearchThread::SetQueryInfo(int userID, QTextCodec* codec, DAXO_TIME* start, DAXO_TIME* end)
{
    QMutexLocker lock(&m_mutex);
    m_iUserID = userID;
    m_pCodec = codec;
    m_struStartTime = start != nullptr ? *start : DAXO_TIME{};
    m_struEndTime = end != nullptr ? *end : DAXO_TIME{};
}

void CRemoteLogSearchThread::SetStartDChanNo(unsigned int n)
{
    m_uiStartDChanNo = (n == 0 || n == 0xFFFFFFFF) ? 33 : n;
}

bool CRemoteLogSearchThread::StartThread()
{
    if (isRunning())
    {
        return false;
    }
    {
        QMutexLocker lock(&m_mutex);
        // Cleared before start(), otherwise a Stop from an earlier search would end the new one at
        // once.
        m_bStop = false;
    }
    start(QThread::InheritPriority);
    return !isFinished();
}

void CRemoteLogSearchThread::Stop()
{
    QMutexLocker lock(&m_mutex);
    m_bStop = true;
}

void CRemoteLogSearchThread::NoMemory()
{
    // FetchLogs gets this as a callback; it ends the search through the same flag as Stop, and
    // rows already built stay in the list.
    Stop();
}

void CRemoteLogSearchThread::GetLogSearchData(QList<OxelGUIToolkit::CTreeViewItem*>& list)
{
    QMutexLocker lock(&m_mutex);
    // Copies the list, not the rows: both lists point to the same items.
    list = m_listItems;
}

void CRemoteLogSearchThread::GetLogInfo(std::vector<DAXO_LOG_V30*>& logs, int handle)
{
    LogWalk::FetchLogs(handle, logs, m_bStop, DAXO_FindNextLog_V30, DAXO_FindLogClose_V30, [this]() { NoMemory(); });
}

void CRemoteLogSearchThread::run()
{
    int userID = -1;
    QTextCodec* codec = nullptr;
    DAXO_TIME start{};
    DAXO_TIME end{};
    {
        // With the query copied under the lock, a SetQueryInfo during a search affects only the
        // next one.
        QMutexLocker lock(&m_mutex);
        m_listItems.clear();
        userID = m_iUserID;
        codec = m_pCodec;
        start = m_struStartTime;
        end = m_struEndTime;
    }
    if (userID < 0)
    {
        emit SignalSearchError();
        emit SignalOver(false);
        return;
    }
    const unsigned int startDChanNo = m_uiStartDChanNo;
    unsigned int taken = 0;
    std::vector<DAXO_LOG_V30*> pending;
    for (int flag = 0; flag < 2; ++flag)
    {
        const bool firstPass = flag == 0;
        int& handle = firstPass ? m_iFirstHandle : m_iSecondHandle;
        handle = DAXO_FindDVRLog_V30(userID, 2, 0, 0, &start, &end, flag);
        GetLogInfo(pending, handle);
        LogWalk::SortByTime(pending);
        LogWalk::PageLogs(
            pending, taken, m_bStop, true,
            [&](DAXO_TIME& from, std::vector<DAXO_LOG_V30*>& batch)
            {
                handle = DAXO_FindDVRLog_V30(userID, 2, 0, 0, &from, &end, flag);
                if (handle < 0 && firstPass)
                {
                    DAXO_GetLastError();
                }
                GetLogInfo(batch, handle);
                LogWalk::SortByTime(batch);
            },
            [&](const DAXO_LOG_V30& log)
            {
                OxelGUIToolkit::CTreeViewItem* row = NewDeviceLogRow(log, codec, startDChanNo, firstPass);
                // Locked for the append alone, after the row is built, so a reader waits only
                // briefly.
                QMutexLocker lock(&m_mutex);
                m_listItems.append(row);
            });
        LogWalk::Release(pending);
    }
    if (taken == 0)
    {
        emit SignalSearchError();
    }
    else
    {
        // taken runs on through both passes, so the cap covers them together. A search without
        // rows reports SignalSearchError instead.
        emit SignalOver(taken > LogWalk::kCap);
    }
}
} // namespace Tessel
