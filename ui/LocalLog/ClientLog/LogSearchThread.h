#pragma once
// The worker of the client log search: reads the alarm, operation and system logs of some users in a time range
// from the local log store in batches, keeps at most 100000 entries and builds their rows, earliest first.

#include <QtCore/QList>
#include <QtCore/QMutex>
#include <QtCore/QThread>

#include <atomic>
#include <ctime>
#include <vector>

namespace OxelGUIToolkit
{
class CTreeViewItem;
}

namespace Tessel
{
class CLogSearchThread : public QThread
{
    Q_OBJECT

public:
    CLogSearchThread();
    ~CLogSearchThread() override;

    void SetLogInfo(long start, long end, std::vector<unsigned int>& userIDs);
    // False while a search runs.
    bool StartThread();
    // True once the running search has told its end: the thread has only its return left.
    bool HasToldItsEnd() const { return m_bTold; }
    void Stop();
    void GetLogSearchData(QList<OxelGUIToolkit::CTreeViewItem*>& list);

signals:
    void SignalSearchError();
    void SignalOver(bool bOutofMax);

protected:
    void run() override;

private:
    std::atomic<bool> m_bRunning{false};
    std::atomic<bool> m_bTold{false};
    time_t m_tStartTime;
    time_t m_tEndTime;
    std::vector<unsigned int> m_vecUserIDs;
    QMutex m_mutex;
    QList<OxelGUIToolkit::CTreeViewItem*> m_listItems;
};
} // namespace Tessel
