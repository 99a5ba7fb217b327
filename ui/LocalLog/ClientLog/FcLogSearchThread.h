#pragma once
// The worker of the face-comparison alarm log search: alarms of one type for some users in a time range, narrowed
// by device and detail text, each as a row with a 90x90 thumbnail of its first picture from the storage server.

#include "logical/Common/StrGUID.h"
#include <PluginAPI/Alarm/AlarmDefine.h>

#include <QtCore/QList>
#include <QtCore/QMutex>
#include <QtCore/QThread>
#include <QtGui/QImage>

#include <atomic>
#include <ctime>
#include <string>
#include <vector>

namespace OxelGUIToolkit
{
class CTreeViewItem;
}

namespace Tessel
{
class CFcLogSearchThread : public QThread
{
    Q_OBJECT

public:
    CFcLogSearchThread();
    ~CFcLogSearchThread() override;

    void SetLogInfo(long start, long end, std::vector<unsigned int>& userIDs, tessel::Alarm::AlarmType type,
                    const std::string& deviceGUID, std::string deviceName, std::string detail);
    bool StartThread();
    // True once the running search has told its end: the thread has only its return left.
    bool HasToldItsEnd() const { return m_bTold; }
    void Stop();
    void GetLogSearchData(QList<OxelGUIToolkit::CTreeViewItem*>& list);
    // One picture from a storage server; null when it cannot be had. An image: no pixmap off the GUI thread.
    QImage DownLoadPic(tessel::StrGUID storageServerGUID, const std::string& url);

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
    tessel::Alarm::AlarmType m_enumAlarmType;
    std::string m_strDeviceGUID;
    std::string m_strDeviceName;
    std::string m_strDetail;
    QMutex m_mutex;
    QList<OxelGUIToolkit::CTreeViewItem*> m_listItems;
};
} // namespace Tessel
