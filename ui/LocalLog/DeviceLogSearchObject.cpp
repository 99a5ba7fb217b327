/*
 * Passes the page's search calls to one worker thread object, reused for each search, and forwards
 * that thread's two signals as its own.
 */
#include "ui/LocalLog/DeviceLogSearchObject.h"

#include "ui/LocalLog/RemoteLogSearchThread.h"

namespace Tessel
{
CDeviceLogSearchObject::CDeviceLogSearchObject(QObject* parent)
    : CLogSearchObject(parent), m_pThread(std::make_unique<CRemoteLogSearchThread>())
{
    connect(m_pThread.get(), &CRemoteLogSearchThread::SignalSearchError, this,
            &CDeviceLogSearchObject::SignalSearchError);
    connect(m_pThread.get(), &CRemoteLogSearchThread::SignalOver, this, &CDeviceLogSearchObject::SignalOver);
}

CDeviceLogSearchObject::~CDeviceLogSearchObject() = default;

bool CDeviceLogSearchObject::StartSearchLog(int userID, QTextCodec* codec, DAXO_TIME* start, DAXO_TIME* end)
{
    // Checked before SetQueryInfo, so that a running search keeps its parameters.
    if (m_pThread->isRunning())
    {
        return false;
    }
    m_pThread->SetQueryInfo(userID, codec, start, end);
    return m_pThread->StartThread();
}

void CDeviceLogSearchObject::StopSearchLog()
{
    m_pThread->Stop();
    // Blocks the caller until the worker has returned; Stop comes first, or this would last for
    // the whole search.
    m_pThread->wait();
}

void CDeviceLogSearchObject::GetLogSearchData(QList<OxelGUIToolkit::CTreeViewItem*>& list)
{
    m_pThread->GetLogSearchData(list);
}

void CDeviceLogSearchObject::SetStartDChanNo(unsigned int n)
{
    m_pThread->SetStartDChanNo(n);
}
} // namespace Tessel
