#include "ui/MainWindow/Title/Intelligent/IntelligentSearchData.h"

#include <Tamber/Error.h>
#include <Tamber/MessageLoop.h>
#include <Tamber/Singleton.h>
#include <zux/MutexGuard.h>

namespace Tessel
{
CIntelligentSearchData::CIntelligentSearchData() : CObserverableWrap(this)
{
    ZUX_MutexCreate(&m_dataMutex);
}

CIntelligentSearchData::~CIntelligentSearchData()
{
    if (m_worker.joinable())
    {
        m_worker.join();
    }
    // Queued notifications hold a reference; they reach no observer any more, but they call this object.
    while (m_factory.HasPendingMethods())
    {
        ZUX_Sleep(15);
    }
    ZUX_MutexDestroy(&m_dataMutex);
    m_factory.RevokeAll();
}

void CIntelligentSearchData::NotifyObserversEIT(const CIntelligentSearchObserver::Param& param)
{
    NotifyAll([&param](CIntelligentSearchObserver* observer) { observer->UpdateSearchState(param); });
}

bool CIntelligentSearchData::GetData(std::vector<int>& data) const
{
    data.clear();
    zux::CMutexGuard guard(&m_dataMutex);
    data = m_vecData;
    return true;
}

void CIntelligentSearchData::PostNotification(const CIntelligentSearchObserver::Param& param)
{
    Tamber::CSingleton<Tamber::CMessageLoopForNotify>::Instance()->PostTask(
        m_factory.MakeRunnableMethod(&CIntelligentSearchData::NotifyObserversEIT, param));
}

void CIntelligentSearchData::PostStarted(const tessel::CameraStruct& camera)
{
    CIntelligentSearchObserver::Param notice;
    notice.nState = 0;
    notice.struCamera = camera;
    PostNotification(notice);
}

CIntelligentSearchObserver::Param CIntelligentSearchData::FinishedNotice(const tessel::CameraStruct& camera,
                                                                         bool succeeded) const
{
    CIntelligentSearchObserver::Param notice;
    notice.struCamera = camera;
    if (IsInterrupted())
    {
        notice.nState = 1;
    }
    else if (succeeded)
    {
        notice.nState = 3;
    }
    else
    {
        const Tamber::Error::_ErrorCode last = Tamber::Error::GetLastError();
        notice.nState = 2;
        notice.nErrorModule = static_cast<unsigned int>(last.module);
        notice.nErrorCode = static_cast<unsigned int>(last.code);
    }
    return notice;
}

void CIntelligentSearchData::JoinWorker()
{
    InterruptSearch();
    if (m_worker.joinable())
    {
        m_worker.join();
    }
    ResetInterrupt();
}
} // namespace Tessel
