#include "ui/LocalLog/KelvaLogSearchThread.h"

#include "logical/Local/AlarmLogStruct.h"
#include "logical/Local/LocalDataManager.h"
#include "logical/Local/LocalLog.h"
#include "ui/LocalLog/DeviceLogText.h"
#include "ui/LocalLog/LogRows.h"
#include "ui/LocalLog/LogSearchData.h"
#include "ui/LocalLog/LogSearchWalks.h"
#include "ui/LocalLog/LogTypeText.h"
#include <PluginAPI/Local/OperationLogStruct.h>
#include <PluginAPI/Local/SystemLogStruct.h>

#include <OxelGUIToolkit/GUIToolkit.h>
#include <OxelGUIToolkit/TreeViewItem.h>
#include <Tamber/Singleton.h>
#include <Tamber/TimeUtil.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QDateTime>

#include <algorithm>
#include <cstring>

namespace
{
constexpr unsigned int kCap = 90000;
constexpr unsigned int kLimit = kCap - 1;
constexpr std::size_t kPiece = 5000;
constexpr int kColumns = 9;

// A 16-byte operator field read whole, with a final zero.
QString OperatorText(const char (&field)[16])
{
    char text[17] = {};
    std::memcpy(text, field, sizeof field);
    return OxelGUIToolkit::ConvertToUnicode(text);
}

OxelGUIToolkit::CTreeViewItem* NewRow()
{
    auto* row = new OxelGUIToolkit::CTreeViewItem();
    for (int column = 0; column < kColumns; ++column)
    {
        row->SetData(column, QString());
    }
    return row;
}

time_t Seconds(const DAXO_TIME& time)
{
    return Tamber::TimeUtil::DVRTime2TimeT(time);
}
} // namespace

CKelvaLogSearchThread::CKelvaLogSearchThread(QObject* parent) : QThread(parent)
{
    // Queued connections look the pieces' type up by the signal's own spelling.
    qRegisterMetaType<QList<OxelGUIToolkit::CTreeViewItem*>>("QList<OxelGUIToolkit::CTreeViewItem*>");
}

CKelvaLogSearchThread::~CKelvaLogSearchThread()
{
    Stop();
    wait();
}

void CKelvaLogSearchThread::SetQueryInfo(int loginID, DAXO_TIME* start, DAXO_TIME* end)
{
    QMutexLocker lock(&m_mutex);
    m_iLoginID = loginID;
    m_pStartTime = start;
    m_pEndTime = end;
}

bool CKelvaLogSearchThread::StartThread()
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

void CKelvaLogSearchThread::StartNow()
{
    QMutexLocker lock(&m_mutex);
    m_wait.wakeOne();
}

void CKelvaLogSearchThread::Stop()
{
    QMutexLocker lock(&m_mutex);
    m_bStop = true;
    m_wait.wakeOne();
}

void CKelvaLogSearchThread::GetLogInfo(std::vector<DAXO_LOG_V30*>& records, int handle)
{
    Tessel::LogWalk::FetchLogs(handle, records, m_bStop, DAXO_FindNextLog_V30, DAXO_FindLogClose_V30,
                               [this]
                               {
                                   QMutexLocker lock(&m_mutex);
                                   m_bStop = true;
                               });
}

std::string CKelvaLogSearchThread::FindChannelByChannelNo(unsigned int /*channelNo*/)
{
    // No recorder device is ever set: no channel list to look in.
    return std::string();
}

void CKelvaLogSearchThread::GetKelvaDevice() {}

template <class Build> void CKelvaLogSearchThread::Deliver(std::size_t count, Build&& build)
{
    for (std::size_t first = 0; first < count && !m_bStop; first += kPiece)
    {
        const std::size_t last = std::min(first + kPiece, count);
        QList<OxelGUIToolkit::CTreeViewItem*> rows;
        for (std::size_t index = first; index < last; ++index)
        {
            rows.append(build(index));
        }
        QMutexLocker lock(&m_mutex);
        emit SignalSetLogInfoToView(rows, static_cast<int>(last), static_cast<int>(count));
        if (!m_bStop)
        {
            m_wait.wait(&m_mutex);
        }
    }
}

bool CKelvaLogSearchThread::DevicePass(int loginID, const DAXO_TIME& start, const DAXO_TIME& end, int flag,
                                       unsigned int& taken)
{
    const bool firstPass = flag == 0;
    int& handle = firstPass ? m_iFirstHandle : m_iSecondHandle;
    std::vector<DAXO_LOG_V30*> pending;
    const auto search = [&](const DAXO_TIME& from, bool again)
    {
        DAXO_TIME since = from;
        DAXO_TIME until = end;
        handle = DAXO_FindDVRLog_V30(loginID, 2, 0, 0, &since, &until, flag);
        if (handle < 0 && (again || firstPass))
        {
            DAXO_GetLastError();
        }
        GetLogInfo(pending, handle);
        Tessel::LogWalk::SortByTime(pending);
    };
    search(start, false);
    if (firstPass && handle < 0)
    {
        return false;
    }
    const auto build = [this, firstPass](const DAXO_LOG_V30& log)
    {
        OxelGUIToolkit::CTreeViewItem* row = NewRow();
        row->SetData(0, com::GetLogTime(log.strLogTime));
        row->SetData(1, com::GetLogMajorType(static_cast<int>(log.dwMajorType)));
        row->SetData(2, com::GetLogMinorType(static_cast<int>(log.dwMajorType), static_cast<int>(log.dwMinorType)));
        row->SetData(3, OperatorText(log.sNetUser));
        row->SetData(4, OperatorText(log.sPanelUser));
        if (firstPass)
        {
            row->SetData(5, QString::fromStdString(com::GetRemoteHostAddr(&log)));
        }
        else
        {
            char ipv4[sizeof log.struRemoteHostAddr.sIpV4 + 1] = {};
            std::memcpy(ipv4, log.struRemoteHostAddr.sIpV4, sizeof log.struRemoteHostAddr.sIpV4);
            row->SetData(5, QString::asprintf("%s", ipv4));
        }
        if (log.dwChannel != 0)
        {
            row->SetData(6, OxelGUIToolkit::ConvertToUnicode(FindChannelByChannelNo(log.dwChannel).c_str()));
        }
        char info[sizeof log.sInfo + 1] = {};
        std::memcpy(info, log.sInfo, sizeof log.sInfo);
        const QString description = OxelGUIToolkit::ConvertToUnicode(info);
        row->SetData(7, description);
        row->SetData(7, description, Tessel::LogRole::ToolTip);
        return row;
    };
    // The first pass delivers every two result sets; the second gathers all before it delivers.
    const int rounds = firstPass ? 2 : -1;
    while (taken <= kLimit && !pending.empty() && !m_bStop)
    {
        std::vector<DAXO_LOG_V30*> batch;
        for (int round = 0; rounds < 0 || round < rounds; ++round)
        {
            const std::size_t moved = pending.size();
            batch.insert(batch.end(), pending.begin(), pending.end());
            pending.clear();
            DAXO_TIME next{};
            Tamber::TimeUtil::TimeT2DVRTime(Seconds(batch.back()->strLogTime) + 1, next);
            search(next, true);
            taken += static_cast<unsigned int>(moved);
            if (taken > kLimit || pending.empty() || m_bStop)
            {
                break;
            }
        }
        if (taken > kCap)
        {
            const std::size_t excess = std::min<std::size_t>(taken - kCap, batch.size());
            std::for_each(batch.end() - static_cast<std::ptrdiff_t>(excess), batch.end(),
                          [](DAXO_LOG_V30* record) { delete record; });
            batch.resize(batch.size() - excess);
        }
        if (!m_bStop)
        {
            Deliver(batch.size(), [&](std::size_t index) { return build(*batch[index]); });
        }
        Tessel::LogWalk::Release(batch);
        if (!firstPass)
        {
            break;
        }
    }
    Tessel::LogWalk::Release(pending);
    return true;
}

void CKelvaLogSearchThread::LocalPass(const DAXO_TIME& start, const DAXO_TIME& end, unsigned int& taken)
{
    tessel::CLocalLog* store = Tamber::CSingleton<tessel::CLocalDataManager>::Instance()->GetLocalLog();
    if (store == nullptr)
    {
        return;
    }
    const long to = static_cast<long>(Seconds(end));
    std::vector<tessel::OperationLogStruct> entries;
    std::atomic<bool> running{true};
    // The walk reads the stop flag through `running` at each batch.
    const auto query = [&](std::vector<tessel::OperationLogStruct>& batch, long from, unsigned int lastID)
    {
        running = !m_bStop;
        store->FindOperationLogsKelva(batch, from, to, Tessel::LogWalk::kLocalBatch, lastID);
    };
    if (!Tessel::LogWalk::ReadLocalKind(entries, taken, kLimit, "operation", running,
                                        static_cast<long>(Seconds(start)), query, [](const char*) {}) ||
        entries.empty() || m_bStop)
    {
        return;
    }
    std::vector<Tessel::CLogSearchData*> views;
    Tessel::CreateLogSearchData(views, {}, entries, {});
    Tessel::SortLogSearchData(views);
    if (taken > kCap)
    {
        const std::size_t excess = std::min<std::size_t>(taken - kCap, views.size());
        std::for_each(views.end() - static_cast<std::ptrdiff_t>(excess), views.end(),
                      [](Tessel::CLogSearchData* view) { delete view; });
        views.resize(views.size() - excess);
    }
    Deliver(views.size(),
            [&views](std::size_t index)
            {
                const Tessel::CLogSearchData& view = *views[index];
                OxelGUIToolkit::CTreeViewItem* row = NewRow();
                row->SetData(0, QDateTime::fromTime_t(static_cast<unsigned int>(view.GetOccurTime()))
                                    .toString("yyyy-MM-dd hh:mm:ss"));
                row->SetData(1, QCoreApplication::translate("CKelvaLogSearchThread", "Operation"));
                row->SetData(2, com::OperationTypeToString(
                                    static_cast<tessel::OperationLogStruct::LogType>(view.GetLogType())));
                row->SetData(4, OxelGUIToolkit::ConvertToUnicode(view.GetUserName().c_str()));
                row->SetData(6, OxelGUIToolkit::ConvertToUnicode(view.GetRelatedChannelNames().c_str()));
                const std::string icon = view.GetIconPath();
                if (!icon.empty())
                {
                    row->SetData(8, QString::fromUtf8(icon.c_str()), Tessel::LogRole::ActionIcon);
                    row->SetData(8, static_cast<unsigned int>(view.GetElementID()), Tessel::LogRole::ElementID);
                    row->SetData(8, static_cast<unsigned int>(view.GetVideoFileID()), Tessel::LogRole::VideoFileID);
                    row->SetData(8, static_cast<unsigned int>(view.GetPictureFileID()),
                                 Tessel::LogRole::PictureFileID);
                }
                return row;
            });
    for (Tessel::CLogSearchData* view : views)
    {
        delete view;
    }
}

void CKelvaLogSearchThread::run()
{
    int loginID = -1;
    DAXO_TIME start{};
    DAXO_TIME end{};
    {
        QMutexLocker lock(&m_mutex);
        loginID = m_iLoginID;
        start = m_pStartTime != nullptr ? *m_pStartTime : DAXO_TIME{};
        end = m_pEndTime != nullptr ? *m_pEndTime : DAXO_TIME{};
    }
    unsigned int taken = 0;
    // A first search that cannot be opened ends it all.
    if (loginID >= 0 && DevicePass(loginID, start, end, 0, taken))
    {
        DevicePass(loginID, start, end, 1, taken);
        LocalPass(start, end, taken);
    }
    emit SignalOver();
}
