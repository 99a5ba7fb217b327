#include "logical/NetworkComm/BroadcastCtrl.h"

#include "logical/NetworkComm/BroadcastAddDeviceTask.h"
#include "logical/NetworkComm/BroadcastDelDeviceTask.h"

#include <DaxoSDK/DaxoSDK.h>
#include <Tamber/Error.h>
#include <Tamber/MessageLoop.h>

#include <chrono>
#include <thread>

namespace tessel
{
namespace
{
const int kDeviceLibraryModule = 1;
const int kInvalidLoginID = 113;
} // namespace

// A queued notification: it does nothing once the controller is gone.
class CBroadcastCtrl::CNotifyTask final : public Tamber::CTask
{
public:
    CNotifyTask(CBroadcastCtrl* owner, const BroadcastStateParam& param)
        : m_pOwner(owner), m_reference(owner->m_weakOwner.GetRef()), m_param(param),
          m_pending(owner->m_iPendingNotifications)
    {
        ++m_pending;
    }
    ~CNotifyTask() override { --m_pending; }

    void Exec() override
    {
        Tamber::details::CWeakReference::CGuard guard(m_reference);
        if (guard)
        {
            m_pOwner->NotifyObservers(m_param);
        }
    }

private:
    CBroadcastCtrl* const m_pOwner;
    const Tamber::details::CWeakReference m_reference;
    const BroadcastStateParam m_param;
    std::atomic<int>& m_pending;
};

CBroadcastCtrl::~CBroadcastCtrl()
{
    StopBroadcast();
    while (m_iPendingNotifications.load() > 0)
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(15));
    }
    m_weakOwner.Invalidate();
}

bool CBroadcastCtrl::StartBroadcast()
{
    if (m_bBroadcasting.load())
    {
        return true;
    }
    if (!DAXO_ClientAudioStart_V30(nullptr, nullptr))
    {
        Tamber::Error::SetLastError(kDeviceLibraryModule, static_cast<int>(DAXO_GetLastError()));
        return false;
    }
    m_bBroadcasting = true;
    BroadcastStateParam param;
    param.iState = BroadcastStateParam::STATE_STARTED;
    AddToNotifyQueue(param);
    return true;
}

void CBroadcastCtrl::StopBroadcast()
{
    if (!m_bBroadcasting.load())
    {
        return;
    }
    DAXO_ClientAudioStop();
    m_bBroadcasting = false;
    BroadcastStateParam param;
    param.iState = BroadcastStateParam::STATE_STOPPED;
    AddToNotifyQueue(param);
}

bool CBroadcastCtrl::BroadcastAddDevice(int loginID, int voiceChannel)
{
    if (loginID == -1)
    {
        Tamber::Error::SetLastError(0, kInvalidLoginID);
        return false;
    }
    Tamber::CSingleton<Tamber::CMessageLoopForNetSDK>::Instance()->PostTask(
        new details::CBroadcastAddDeviceTask(loginID, voiceChannel));
    return true;
}

bool CBroadcastCtrl::BroadcastDelDevice(int handle)
{
    Tamber::CSingleton<Tamber::CMessageLoopForNetSDK>::Instance()->PostTask(
        new details::CBroadcastDelDeviceTask(handle));
    return true;
}

bool CBroadcastCtrl::RegisterObserver(CBroadcastObserver* observer)
{
    return m_observers.RegisterObserver(observer);
}

bool CBroadcastCtrl::AsyncUnregisterObserver(CBroadcastObserver* observer)
{
    return m_observers.AsyncUnregisterObserver(observer);
}

bool CBroadcastCtrl::SyncUnregisterObserver(CBroadcastObserver* observer)
{
    return m_observers.SyncUnregisterObserver(observer);
}

void CBroadcastCtrl::NotifyObservers(const BroadcastStateParam& param)
{
    m_observers.NotifyObservers(&CBroadcastObserver::UpdateBroadcastState, param);
}

void CBroadcastCtrl::AddToNotifyQueue(const BroadcastStateParam& param)
{
    Tamber::CSingleton<Tamber::CMessageLoopForNotify>::Instance()->PostTask(new CNotifyTask(this, param));
}
} // namespace tessel
