#include "ui/LocalLog/MatrixLogSearchThread.h"

#include "ui/LocalLog/LogRows.h"
#include "ui/LocalLog/LogSearchWalks.h"

#include <QtCore/QMutexLocker>

namespace Tessel
{
CMatrixLogSearchThread::CMatrixLogSearchThread(QObject* parent) : QThread(parent) {}

CMatrixLogSearchThread::~CMatrixLogSearchThread()
{
    {
        QMutexLocker lock(&m_mutex);
        m_bStop = true;
    }
    wait();
    m_listItems.clear();
}

void CMatrixLogSearchThread::SetQueryInfo(int userID, tagVEDIOPLATLOG* condition, DAXO_TIME* start, DAXO_TIME* end)
{
    QMutexLocker lock(&m_mutex);
    m_iUserID = userID;
    m_pCondition = condition;
    m_struStartTime = start != nullptr ? *start : DAXO_TIME{};
    m_struEndTime = end != nullptr ? *end : DAXO_TIME{};
}

bool CMatrixLogSearchThread::StartThread()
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

void CMatrixLogSearchThread::Stop()
{
    QMutexLocker lock(&m_mutex);
    m_bStop = true;
}

void CMatrixLogSearchThread::GetLogSearchData(QList<OxelGUIToolkit::CTreeViewItem*>& list)
{
    QMutexLocker lock(&m_mutex);
    list = m_listItems;
}

void CMatrixLogSearchThread::GetLogInfo(std::vector<DAXO_LOG_MATRIX*>& logs, int handle)
{
    LogWalk::FetchLogs(handle, logs, m_bStop, DAXO_FindNextLog_MATRIX, DAXO_FindLogClose_V30, [this]() { Stop(); });
}

void CMatrixLogSearchThread::run()
{
    int userID = -1;
    tagVEDIOPLATLOG* condition = nullptr;
    DAXO_TIME start{};
    DAXO_TIME end{};
    {
        QMutexLocker lock(&m_mutex);
        m_listItems.clear();
        userID = m_iUserID;
        condition = m_pCondition;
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
    std::vector<DAXO_LOG_MATRIX*> pending;
    m_iHandle = DAXO_FindDVRLog_Matrix(userID, 2, 0, 0, condition, &start, &end);
    GetLogInfo(pending, m_iHandle);
    LogWalk::SortByTime(pending);
    LogWalk::PageLogs(
        pending, taken, m_bStop, false,
        [&](DAXO_TIME& from, std::vector<DAXO_LOG_MATRIX*>& batch)
        {
            m_iHandle = DAXO_FindDVRLog_Matrix(userID, 2, 0, 0, condition, &from, &end);
            GetLogInfo(batch, m_iHandle);
            LogWalk::SortByTime(batch);
        },
        [&](const DAXO_LOG_MATRIX& log)
        {
            OxelGUIToolkit::CTreeViewItem* row = NewMatrixLogRow(log);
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
