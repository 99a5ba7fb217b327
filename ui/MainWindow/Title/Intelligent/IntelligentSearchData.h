#pragma once
// The search source of one camera: it owns the worker thread, the interrupt flag and the results, and tells its
// observers the progress through tasks on the notification loop.

#include "ui/MainWindow/Title/Intelligent/IntelligentSearchObserver.h"
#include "ui/MainWindow/Title/Intelligent/ObserverableWrap.h"

#include <Tamber/RunnableMethod.h>
#include <zux/zux.h>

#include <atomic>
#include <thread>
#include <vector>

namespace Tessel
{
class CIntelligentSearchData : public CObserverableWrap<CIntelligentSearchData, CIntelligentSearchObserver>
{
public:
    CIntelligentSearchData();
    // Joins the worker and waits until every posted notification has run. The subclass has emptied its results.
    virtual ~CIntelligentSearchData();
    // Empties the subclass's results under the data mutex.
    virtual void ClearData() = 0;

    bool IsEnable() const { return m_bEnable.load(); }
    void InterruptSearch() { m_bInterrupt.store(true); }
    void ResetInterrupt() { m_bInterrupt.store(false); }
    bool IsInterrupted() const { return m_bInterrupt.load(); }

    // Calls every observer with a copy of the record (notification loop thread).
    void NotifyObserversEIT(const CIntelligentSearchObserver::Param& param);

    // Copies the integer list (no statistics search fills it).
    bool GetData(std::vector<int>& data) const;

protected:
    // Posts a notification to the notification loop.
    void PostNotification(const CIntelligentSearchObserver::Param& param);
    // Posts the first notice of a search (state 0) for the camera.
    void PostStarted(const tessel::CameraStruct& camera);
    // The closing notice of a search for the camera: 1 interrupted, 3 succeeded, else 2 with the last error.
    CIntelligentSearchObserver::Param FinishedNotice(const tessel::CameraStruct& camera, bool succeeded) const;
    // Interrupts and joins the previous worker, then clears the flag.
    void JoinWorker();

    Tamber::CScopedRunnableMethodFactory<CIntelligentSearchData> m_factory{this};
    std::atomic<bool> m_bEnable{false};
    std::atomic<bool> m_bInterrupt{false};
    mutable ZUX_Mutex m_dataMutex = nullptr;
    std::thread m_worker;
    std::vector<int> m_vecData;
};
} // namespace Tessel
