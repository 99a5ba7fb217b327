#include "ui/LocalLog/ClientLog/ClientLogSearchObject.h"

#include "ui/LocalLog/ClientLog/LogSearchThread.h"

namespace Tessel
{
CClientLogSearchObject::CClientLogSearchObject(QObject* parent)
    : CLogSearchObject(parent), m_pThread(std::make_unique<CLogSearchThread>())
{
    connect(m_pThread.get(), &CLogSearchThread::SignalSearchError, this, &CClientLogSearchObject::SignalSearchError);
    connect(m_pThread.get(), &CLogSearchThread::SignalOver, this, &CClientLogSearchObject::SignalOver);
}

CClientLogSearchObject::~CClientLogSearchObject() = default;

bool CClientLogSearchObject::StartSearchLog(const long& start, const long& end, std::vector<unsigned int>& userIDs)
{
    if (m_pThread->isRunning())
    {
        // A search that has told its end has only its return left; refusing for it would leave the new
        // search silently undone.
        if (!m_pThread->HasToldItsEnd())
        {
            return false;
        }
        m_pThread->wait();
    }
    m_pThread->SetLogInfo(start, end, userIDs);
    return m_pThread->StartThread();
}

void CClientLogSearchObject::StopSearchLog()
{
    m_pThread->Stop();
    m_pThread->wait();
}

void CClientLogSearchObject::GetLogSearchData(QList<OxelGUIToolkit::CTreeViewItem*>& list)
{
    m_pThread->GetLogSearchData(list);
}
} // namespace Tessel
