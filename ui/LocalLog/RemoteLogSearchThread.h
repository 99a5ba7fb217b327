#pragma once
// The worker of the device log search: pages through a device's log with repeated searches of the device
// library, a first and a second pass, and builds at most 100000 rows.

#include <DaxoSDK/DaxoSDK.h>

#include <QtCore/QList>
#include <QtCore/QMutex>
#include <QtCore/QThread>

#include <atomic>
#include <vector>

class QTextCodec;

namespace OxelGUIToolkit
{
class CTreeViewItem;
}

namespace Tessel
{
class CRemoteLogSearchThread : public QThread
{
    Q_OBJECT

public:
    CRemoteLogSearchThread();
    ~CRemoteLogSearchThread() override;

    void SetQueryInfo(int userID, QTextCodec* codec, DAXO_TIME* start, DAXO_TIME* end);
    // Channels from n on are IP channels; 0 and all bits set mean 33.
    void SetStartDChanNo(unsigned int n);
    bool StartThread();
    void Stop();
    void GetLogSearchData(QList<OxelGUIToolkit::CTreeViewItem*>& list);
    void GetLogInfo(std::vector<DAXO_LOG_V30*>& logs, int handle);

signals:
    void SignalSearchError();
    void SignalOver(bool bOutofMax);

protected:
    void run() override;

private:
    void NoMemory();

    int m_iFirstHandle = -1;
    int m_iSecondHandle = -1;
    int m_iUserID = -1;
    QTextCodec* m_pCodec = nullptr;
    DAXO_TIME m_struStartTime{};
    DAXO_TIME m_struEndTime{};
    std::atomic<bool> m_bStop{false};
    QMutex m_mutex;
    QList<OxelGUIToolkit::CTreeViewItem*> m_listItems;
    std::atomic<unsigned int> m_uiStartDChanNo{0xFFFFFFFF};
};
} // namespace Tessel
