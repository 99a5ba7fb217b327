#include "ui/LocalLog/ClientLog/FcLogSearchThread.h"

#include "logical/InterfaceSet.h"
#include "logical/Local/AlarmLogStruct.h"
#include "logical/Local/LocalDataManager.h"
#include "logical/Local/LocalLog.h"
#include "logical/Local/PictureStorage.h"
#include "ui/LocalLog/AlarmTypeText.h"
#include "ui/LocalLog/LogRows.h"
#include "ui/LocalLog/LogSearchData.h"
#include "ui/LocalLog/LogSearchWalks.h"
#include <PluginAPI/Device/AbstractDeviceStruct.h>
#include <PluginAPI/Local/OperationLogStruct.h>
#include <PluginAPI/Local/SystemLogStruct.h>

#include <OxelGUIToolkit/GUIToolkit.h>
#include <OxelGUIToolkit/TreeViewItem.h>
#include <Tamber/Log.h>
#include <Tamber/Singleton.h>

#include <QtCore/QMutexLocker>
#include <QtCore/QStringList>

namespace Tessel
{
namespace
{
const char kLogCategory[] = "[FcLogSearchThread]";
const char kPlaceholder[] = ":/Tessel/Alarm/Images/Alarm/human.png";
constexpr int kThumbnail = 90;
constexpr tessel::Alarm::AlarmType kFaceComparisonAlarm = static_cast<tessel::Alarm::AlarmType>(100103);

void LogLine(const char* text)
{
    TLOG_INFO(kLogCategory, "%s", text);
}
} // namespace

CFcLogSearchThread::CFcLogSearchThread()
    : m_tStartTime(std::time(nullptr)), m_tEndTime(m_tStartTime), m_enumAlarmType(kFaceComparisonAlarm)
{
}

CFcLogSearchThread::~CFcLogSearchThread()
{
    {
        QMutexLocker lock(&m_mutex);
        m_bRunning = false;
    }
    wait();
}

void CFcLogSearchThread::SetLogInfo(long start, long end, std::vector<unsigned int>& userIDs,
                                    tessel::Alarm::AlarmType type, const std::string& deviceGUID,
                                    std::string deviceName, std::string detail)
{
    QMutexLocker lock(&m_mutex);
    m_tStartTime = start;
    m_tEndTime = end;
    m_vecUserIDs = userIDs;
    m_enumAlarmType = type;
    m_strDeviceGUID = deviceGUID;
    m_strDeviceName = std::move(deviceName);
    m_strDetail = std::move(detail);
}

bool CFcLogSearchThread::StartThread()
{
    if (isRunning())
    {
        return false;
    }
    {
        QMutexLocker lock(&m_mutex);
        m_bRunning = true;
    }
    m_bTold = false;
    start(QThread::InheritPriority);
    return !isFinished();
}

void CFcLogSearchThread::Stop()
{
    QMutexLocker lock(&m_mutex);
    m_bRunning = false;
}

void CFcLogSearchThread::GetLogSearchData(QList<OxelGUIToolkit::CTreeViewItem*>& list)
{
    QMutexLocker lock(&m_mutex);
    list = m_listItems;
}

QImage CFcLogSearchThread::DownLoadPic(tessel::StrGUID storageServerGUID, const std::string& url)
{
    QImage picture;
    if (storageServerGUID.empty() || url.empty())
    {
        return picture;
    }
    tessel::AbstractNorvDeviceStruct server;
    if (!Tamber::CSingleton<tessel::CInterfaceSet>::Instance()->GetAbstractDeviceStructByDeviceGUID(
            server, storageServerGUID) ||
        server.iUserID == -1)
    {
        return picture;
    }
    tessel::CPictureStorage* storage = Tamber::CSingleton<tessel::CPictureStorage>::Instance();
    unsigned char* buffer = nullptr;
    unsigned int size = 0;
    const int result = storage->DownloadPicFromStorageServer(buffer, size, server.iUserID, url);
    if (result == 0)
    {
        if (buffer != nullptr)
        {
            picture.loadFromData(buffer, static_cast<int>(size));
        }
        storage->FreeDownloadPicBuffer(url);
    }
    if (picture.isNull())
    {
        TLOG_ERROR(kLogCategory, "CFcLogSearchThread iErrorCode: %d, guidStorageServer :%s, ImageSize :%d, strUrl :%s",
                   result, storageServerGUID.c_str(), static_cast<int>(size), url.c_str());
    }
    return picture;
}

void CFcLogSearchThread::run()
{
    long start = 0;
    long end = 0;
    {
        QMutexLocker lock(&m_mutex);
        m_listItems.clear();
        start = static_cast<long>(m_tStartTime);
        end = static_cast<long>(m_tEndTime);
    }
    tessel::CLocalLog* store = Tamber::CSingleton<tessel::CLocalDataManager>::Instance()->GetLocalLog();
    std::vector<tessel::AlarmLogStruct> alarms;
    unsigned int total = 0;
    bool overflow = false;
    if (store != nullptr)
    {
        const bool whole = LogWalk::ReadLocalKind(
            alarms, total, LogWalk::kCap, "alarm", m_bRunning, start,
            [&](std::vector<tessel::AlarmLogStruct>& batch, long from, unsigned int lastID)
            {
                store->FindAlarmLogsEx(batch, from, end, m_vecUserIDs, LogWalk::kLocalBatch, m_enumAlarmType,
                                       m_strDeviceGUID, m_strDeviceName, m_strDetail, lastID);
            },
            LogLine);
        overflow = whole && total > LogWalk::kCap;
    }

    std::vector<CLogSearchData*> views;
    CreateLogSearchData(views, alarms, {}, {});
    SortLogSearchData(views);
    if (m_bRunning)
    {
        // Every row without a picture shows the same thumbnail: read and scaled once, not once a row.
        QImage placeholder;
        std::size_t built = 0;
        for (const CLogSearchData* view : views)
        {
            if (!m_bRunning || built >= LogWalk::kCap)
            {
                break;
            }
            const QString time = OccurTimeText(view->GetOccurTime());
            const QString type = com::AlarmTypeToString(static_cast<tessel::Alarm::AlarmType>(view->GetLogType()));
            const QString device = OxelGUIToolkit::ConvertToUnicode(view->GetDeviceName().c_str());
            const QString detail = OxelGUIToolkit::ConvertToUnicode(view->GetDetailInfo().c_str());
            const QString url = OxelGUIToolkit::ConvertToUnicode(view->GetPictureUrl().c_str());
            const QStringList parts = url.split("##", Qt::KeepEmptyParts, Qt::CaseSensitive);
            const QString part1 = parts.value(0);

            auto* row = new OxelGUIToolkit::CTreeViewItem();
            for (int column = 0; column < 7; ++column)
            {
                row->GetColumnItem(column);
            }
            row->SetData(0, 0, LogRole::CheckState);
            const unsigned int elementID = static_cast<unsigned int>(view->GetElementID());
            row->SetData(1, elementID, LogRole::ElementID);
            row->SetData(1, device, LogRole::DeviceName);
            row->SetData(1, time, LogRole::OccurTime);
            row->SetData(1, detail, LogRole::DetailInfo);
            row->SetData(1, type, LogRole::AlarmTypeText);
            row->SetData(1, url, LogRole::PictureUrl);
            row->SetData(1, QString::fromUtf8(view->GetStorageServerGUID().c_str()), LogRole::StorageServerGUID);
            row->SetData(1, part1, LogRole::PictureUrl1);
            row->SetData(1, parts.value(1), LogRole::PictureUrl2);
            row->SetData(1, parts.value(2), LogRole::PictureUrl3);
            row->SetData(2, elementID, LogRole::ElementID);
            row->SetData(3, device);
            row->SetData(4, time);
            row->SetData(5, type);
            row->SetData(6, detail);

            const QImage picture = DownLoadPic(view->GetStorageServerGUID(), OxelGUIToolkit::ConvertFromUnicode(part1));
            QImage thumbnail;
            if (picture.isNull())
            {
                if (!part1.isEmpty())
                {
                    TLOG_ERROR(kLogCategory, "CFcLogSearchThread enumType :%d, strUrl :%s", view->GetLogType(),
                               view->GetPictureUrl().c_str());
                }
                if (placeholder.isNull())
                {
                    placeholder = QImage(kPlaceholder)
                                      .scaled(kThumbnail, kThumbnail, Qt::IgnoreAspectRatio, Qt::FastTransformation);
                }
                thumbnail = placeholder;
            }
            else
            {
                row->SetData(1, QString());
                thumbnail = picture.scaled(kThumbnail, kThumbnail, Qt::IgnoreAspectRatio, Qt::FastTransformation);
            }
            row->SetData(1, thumbnail, Qt::DecorationRole);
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

    m_bTold = true;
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
