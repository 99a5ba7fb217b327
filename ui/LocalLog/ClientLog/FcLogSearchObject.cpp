#include "ui/LocalLog/ClientLog/FcLogSearchObject.h"

#include "ui/LocalLog/ClientLog/FcLogSearchThread.h"

namespace Tessel
{
CFcLogSearchObject::CFcLogSearchObject(QObject* parent)
    : CLogSearchObject(parent), m_pThread(std::make_unique<CFcLogSearchThread>())
{
    connect(m_pThread.get(), &CFcLogSearchThread::SignalSearchError, this, &CFcLogSearchObject::SignalSearchError);
    connect(m_pThread.get(), &CFcLogSearchThread::SignalOver, this, &CFcLogSearchObject::SignalOver);
}

CFcLogSearchObject::~CFcLogSearchObject() = default;

bool CFcLogSearchObject::StartSearchLog(const long& start, const long& end, std::vector<unsigned int>& userIDs,
                                        tessel::Alarm::AlarmType type, const std::string& deviceGUID,
                                        std::string deviceName, std::string detail)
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
    m_pThread->SetLogInfo(start, end, userIDs, type, deviceGUID, std::move(deviceName), std::move(detail));
    return m_pThread->StartThread();
}

void CFcLogSearchObject::StopSearchLog()
{
    m_pThread->Stop();
    m_pThread->wait();
}

void CFcLogSearchObject::GetLogSearchData(QList<OxelGUIToolkit::CTreeViewItem*>& list)
{
    m_pThread->GetLogSearchData(list);
}
} // namespace Tessel
