#include "ui/LocalLog/MatrixLogSearchObject.h"

#include "ui/LocalLog/MatrixLogSearchThread.h"

namespace Tessel
{
CMatrixLogSearchObject::CMatrixLogSearchObject(QObject* parent)
    : CLogSearchObject(parent), m_pThread(std::make_unique<CMatrixLogSearchThread>())
{
    connect(m_pThread.get(), &CMatrixLogSearchThread::SignalSearchError, this,
            &CMatrixLogSearchObject::SignalSearchError);
    connect(m_pThread.get(), &CMatrixLogSearchThread::SignalOver, this, &CMatrixLogSearchObject::SignalOver);
}

CMatrixLogSearchObject::~CMatrixLogSearchObject() = default;

bool CMatrixLogSearchObject::StartSearchLog(int userID, tagVEDIOPLATLOG* condition, DAXO_TIME* start, DAXO_TIME* end)
{
    if (m_pThread->isRunning())
    {
        return false;
    }
    m_pThread->SetQueryInfo(userID, condition, start, end);
    return m_pThread->StartThread();
}

void CMatrixLogSearchObject::StopSearchLog()
{
    m_pThread->Stop();
    m_pThread->wait();
}

void CMatrixLogSearchObject::GetLogSearchData(QList<OxelGUIToolkit::CTreeViewItem*>& list)
{
    m_pThread->GetLogSearchData(list);
}
} // namespace Tessel
