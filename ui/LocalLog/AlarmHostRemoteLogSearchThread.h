#pragma once
// The worker of the alarm-host log search: one pass of paged searches, at most 100000 rows.

#include <DaxoSDK/DaxoSDK.h>

#include <QtCore/QList>
#include <QtCore/QMutex>
#include <QtCore/QThread>

#include <atomic>
#include <vector>

namespace OxelGUIToolkit
{
class CTreeViewItem;
}

namespace Tessel
{
class CAlarmHostRemoteLogSearchThread : public QThread
{
    Q_OBJECT

public:
    CAlarmHostRemoteLogSearchThread();
    ~CAlarmHostRemoteLogSearchThread() override;

    void SetQueryInfo(int userID, DAXO_TIME* start, DAXO_TIME* end);
    bool StartThread();
    void Stop();
    void GetLogSearchData(QList<OxelGUIToolkit::CTreeViewItem*>& list);
    void GetLogInfo(std::vector<tagDAXO_ALARMHOST_LOG_RET*>& logs, int handle);

signals:
    void SignalSearchError();
    void SignalOver(bool bOutofMax);

protected:
    void run() override;

private:
    int Open(int userID, const DAXO_TIME& start, const DAXO_TIME& end);

    int m_iHandle = -1;
    int m_iUserID = -1;
    DAXO_TIME m_struStartTime{};
    DAXO_TIME m_struEndTime{};
    std::atomic<bool> m_bStop{false};
    QMutex m_mutex;
    QList<OxelGUIToolkit::CTreeViewItem*> m_listItems;
};
} // namespace Tessel
