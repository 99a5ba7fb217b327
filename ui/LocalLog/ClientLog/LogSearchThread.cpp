/*
 * Runs one client log search off the calling thread: the caller sets range and users, starts the
 * thread and fetches the rows once a signal has come. A search reads alarms, operations and system
 * logs in turn into local vectors, turns them into one sorted list of views and builds a tree row
 * from each. m_bRunning is the stop flag that both sides share, and m_mutex covers the hand-over
 * of the time range and the row list. SetLogInfo must come before StartThread, since run copies
 * the range once at its start.
 */
#include "ui/LocalLog/ClientLog/LogSearchThread.h"

#include "logical/Local/AlarmLogStruct.h"
#include "logical/Local/LocalDataManager.h"
#include "logical/Local/LocalLog.h"
#include "ui/LocalLog/LogRows.h"
#include "ui/LocalLog/LogSearchData.h"
#include "ui/LocalLog/LogSearchWalks.h"
#include <PluginAPI/Local/OperationLogStruct.h>
#include <PluginAPI/Local/SystemLogStruct.h>

#include <Tamber/Log.h>
#include <Tamber/Singleton.h>

#include <QtCore/QMutexLocker>

namespace Tessel
{
namespace
{
const char kLogCategory[] = "[LogSearchThread]";

void LogLine(const char* text)
{
    TLOG_INFO(kLogCategory, "%s", text);
}
} // namespace

CLogSearchThread::CLogSearchThread() : m_tStartTime(std::time(nullptr)), m_tEndTime(m_tStartTime) {}

CLogSearchThread::~CLogSearchThread()
{
    {
        // The lock ends before wait(): run takes the same mutex, so waiting with it held could
        // block both threads for good.
        QMutexLocker lock(&m_mutex);
        m_bRunning = false;
    }
    wait();
}

void CLogSearchThread::SetLogInfo(long start, long end, std::vector<unsigned int>& userIDs)
{
    QMutexLocker lock(&m_mutex);
    m_tStartTime = start;
    m_tEndTime = end;
    m_vecUserIDs = userIDs;
}

bool CLogSearchThread::StartThread()
{
    if (isRunning())
    {
        return false;
    }
    {
        QMutexLocker lock(&m_mutex);
        m_bRunning = true;
    }
    // Like m_bRunning, reset before start(), or HasToldItsEnd could still report the end of the
    // last search.
    m_bTold = false;
    start(QThread::InheritPriority);
    return !isFinished();
}

void CLogSearchThread::Stop()
{
    QMutexLocker lock(&m_mutex);
    m_bRunning = false;
}

void CLogSearchThread::GetLogSearchData(QList<OxelGUIToolkit::CTreeViewItem*>& list)
{
    QMutexLocker lock(&m_mutex);
    list = m_listItems;
}

void CLogSearchThread::run()
{
    long start = 0;
    long end = 0;
    {
        QMutexLocker lock(&m_mutex);
        // Drops the pointers only; the rows of an earlier search are not deleted here.
        m_listItems.clear();
        start = static_cast<long>(m_tStartTime);
        end = static_cast<long>(m_tEndTime);
    }
    tessel::CLocalLog* store = Tamber::CSingleton<tessel::CLocalDataManager>::Instance()->GetLocalLog();
    std::vector<tessel::AlarmLogStruct> alarms;
    std::vector<tessel::OperationLogStruct> operations;
    std::vector<tessel::SystemLogStruct> systems;
    unsigned int total = 0;
    bool overflow = false;
    if (store != nullptr)
    {
        const std::vector<unsigned int>& users = m_vecUserIDs;
        using LogWalk::kLocalBatch;
        LogWalk::ReadLocalKind(
            alarms, total, LogWalk::kCap, "alarm", m_bRunning, start,
            [&](std::vector<tessel::AlarmLogStruct>& batch, long from, unsigned int lastID)
            { store->FindAlarmLogs(batch, from, end, users, kLocalBatch, lastID); },
            LogLine);
        LogWalk::ReadLocalKind(
            operations, total, LogWalk::kCap - 1, "oper", m_bRunning, start,
            [&](std::vector<tessel::OperationLogStruct>& batch, long from, unsigned int lastID)
            { store->FindOperationLogs(batch, from, end, users, kLocalBatch, lastID); },
            LogLine);
        const bool whole = LogWalk::ReadLocalKind(
            systems, total, LogWalk::kCap - 1, "sys", m_bRunning, start,
            [&](std::vector<tessel::SystemLogStruct>& batch, long from, unsigned int lastID)
            { store->FindSystemLogs(batch, from, end, users, kLocalBatch, lastID); },
            LogLine);
        overflow = whole && total > LogWalk::kCap;
    }

    std::vector<CLogSearchData*> views;
    CreateLogSearchData(views, alarms, operations, systems);
    SortLogSearchData(views);
    if (m_bRunning)
    {
        std::size_t built = 0;
        for (const CLogSearchData* view : views)
        {
            // The flag is read again for each row, so Stop takes effect between two rows.
            if (!m_bRunning || built >= LogWalk::kCap)
            {
                break;
            }
            OxelGUIToolkit::CTreeViewItem* row = NewClientLogRow(*view);
            // Taken after the row is built, so GetLogSearchData and Stop wait for no more than an
            // append.
            QMutexLocker lock(&m_mutex);
            m_listItems.append(row);
            ++built;
        }
    }
    for (CLogSearchData* view : views)
    {
        delete view;
    }
    std::vector<tessel::AlarmLogStruct>().swap(alarms);
    std::vector<tessel::OperationLogStruct>().swap(operations);
    std::vector<tessel::SystemLogStruct>().swap(systems);

    // Set before either signal, so a receiver that asks HasToldItsEnd already gets true.
    m_bTold = true;
    // A null store leaves total at 0 and ends here too, like a search that found nothing.
    if (total == 0)
    {
        emit SignalSearchError();
    }
    else
    {
        emit SignalOver(overflow);
        LogLine("search log finished.");
    }
}
} // namespace Tessel
