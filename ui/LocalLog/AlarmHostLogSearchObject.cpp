#include "ui/LocalLog/AlarmHostLogSearchObject.h"

#include "ui/LocalLog/AlarmHostRemoteLogSearchThread.h"

namespace Tessel
{
CAlarmHostLogSearchObject::CAlarmHostLogSearchObject(QObject* parent)
    : CLogSearchObject(parent), m_pThread(std::make_unique<CAlarmHostRemoteLogSearchThread>())
{
    connect(m_pThread.get(), &CAlarmHostRemoteLogSearchThread::SignalSearchError, this,
            &CAlarmHostLogSearchObject::SignalSearchError);
    connect(m_pThread.get(), &CAlarmHostRemoteLogSearchThread::SignalOver, this,
            &CAlarmHostLogSearchObject::SignalOver);
}

CAlarmHostLogSearchObject::~CAlarmHostLogSearchObject() = default;

bool CAlarmHostLogSearchObject::StartSearchLog(int userID, DAXO_TIME* start, DAXO_TIME* end)
{
    if (m_pThread->isRunning())
    {
        return false;
    }
    m_pThread->SetQueryInfo(userID, start, end);
    return m_pThread->StartThread();
}

void CAlarmHostLogSearchObject::StopSearchLog()
{
    m_pThread->Stop();
    m_pThread->wait();
}

void CAlarmHostLogSearchObject::GetLogSearchData(QList<OxelGUIToolkit::CTreeViewItem*>& list)
{
    m_pThread->GetLogSearchData(list);
}
} // namespace Tessel
