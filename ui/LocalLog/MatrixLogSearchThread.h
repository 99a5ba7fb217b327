/*
 * Declares a worker thread that takes a user ID, a condition and a time range through SetQueryInfo
 * and gives back tree rows through GetLogSearchData, with two signals to report how the pass went.
 */
#pragma once
// The worker of the video-wall controller log search: one pass of paged searches, at most 100000 rows.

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
class CMatrixLogSearchThread : public QThread
{
    Q_OBJECT

public:
    explicit CMatrixLogSearchThread(QObject* parent = nullptr);
    ~CMatrixLogSearchThread() override;

    void SetQueryInfo(int userID, tagVEDIOPLATLOG* condition, DAXO_TIME* start, DAXO_TIME* end);
    bool StartThread();
    void Stop();
    void GetLogSearchData(QList<OxelGUIToolkit::CTreeViewItem*>& list);
    void GetLogInfo(std::vector<DAXO_LOG_MATRIX*>& logs, int handle);

signals:
    void SignalSearchError();
    void SignalOver(bool bOutofMax);

protected:
    void run() override;

private:
    QMutex m_mutex;
    int m_iHandle = -1;
    // Atomic, so the search loop can test it without taking m_mutex.
    std::atomic<bool> m_bStop{false};
    int m_iUserID = -1;
    // Held as a pointer, while the two times below are held by value.
    tagVEDIOPLATLOG* m_pCondition = nullptr;
    DAXO_TIME m_struStartTime{};
    DAXO_TIME m_struEndTime{};
    QList<OxelGUIToolkit::CTreeViewItem*> m_listItems;
};
} // namespace Tessel
