#pragma once
// The recorder edition's log search: the recorder's device log (two passes) and the client's operation log of one
// range, handed on in pieces of at most 5,000 rows, at most 90,000 in all. After each piece the worker waits for
// StartNow() (or Stop()), so the receiver takes the rows step by step.

#include <DaxoSDK/DaxoSDK.h>

#include <QtCore/QList>
#include <QtCore/QMutex>
#include <QtCore/QThread>
#include <QtCore/QWaitCondition>

#include <atomic>
#include <string>
#include <vector>

namespace OxelGUIToolkit
{
class CTreeViewItem;
}

class CKelvaLogSearchThread : public QThread
{
    Q_OBJECT

public:
    explicit CKelvaLogSearchThread(QObject* parent = nullptr);
    // Stops and waits for the worker.
    ~CKelvaLogSearchThread() override;

    // The records are copied when a search begins; the caller keeps them until then.
    void SetQueryInfo(int loginID, DAXO_TIME* start, DAXO_TIME* end);
    // False, changing nothing, while a search runs.
    bool StartThread();
    // Lets the worker go on after a piece.
    void StartNow();
    // Ends the search soon; does not wait.
    void Stop();
    void GetLogInfo(std::vector<DAXO_LOG_V30*>& records, int handle);
    // Empty without a recorder device.
    std::string FindChannelByChannelNo(unsigned int channelNo);
    void GetKelvaDevice();

signals:
    void SignalSetLogInfoToView(QList<OxelGUIToolkit::CTreeViewItem*> vsResults, int iCurrentPos, int iTotal);
    void SignalOver();

protected:
    void run() override;

private:
    // Hands the rows of entries 0..count-1 on in pieces, waiting after each.
    template <class Build> void Deliver(std::size_t count, Build&& build);
    // False when the first pass's search cannot be opened.
    bool DevicePass(int loginID, const DAXO_TIME& start, const DAXO_TIME& end, int flag, unsigned int& taken);
    void LocalPass(const DAXO_TIME& start, const DAXO_TIME& end, unsigned int& taken);

    int m_iFirstHandle = -1;
    int m_iSecondHandle = -1;
    int m_iLoginID = -1;
    DAXO_TIME* m_pStartTime = nullptr;
    DAXO_TIME* m_pEndTime = nullptr;
    std::atomic<bool> m_bStop{false};
    QWaitCondition m_wait;
    QMutex m_mutex;
    // Not owned; nothing sets it, so channel names stay empty.
    void* m_pKelvaDevice = nullptr;
};
