#pragma once

#include "logical/Device/ACSDoorObserver.h"
#include "tests/fakes/FakeElement.h"
#include "tests/fakes/FakeObserverList.h"
#include <PluginAPI/Device/AbstractACSDoor.h>
#include <PluginAPI/Entity/TriggerActionStruct.h>

#include <atomic>
#include <map>
#include <mutex>

namespace tessel::test
{
// An access-control door of a device.
struct FakeACSDoorData : FakeElementData<AbstractACSDoorStruct>
{
    void Report(int state)
    {
        IACSDoorObserver::Param param;
        param.iState = state;
        observers.Notify(&IACSDoorObserver::UpdateACSDoorState, param);
    }

    CFakeObserverList<IACSDoorObserver> observers;
    std::map<int, TriggerActionStruct> mapEvents; // as for channels
    bool bEventAnswer = true;
    // The last flag SetDoorVisible passed, and the number of calls.
    std::atomic<bool> bVisible{false};
    std::atomic<int> iSetVisibleCount{0};
    mutable std::mutex mutex;
};

class CFakeACSDoor final : public CFakeElementT<IAbstractACSDoor, FakeACSDoorData>
{
public:
    using CFakeElementT::CFakeElementT;

    std::string GetDoorGUID() const override { return m_data->stRecord.strDoorGUID; }
    std::string GetDoorName() const override { return m_data->stRecord.strDoorName; }
    int GetDoorNo() const override { return m_data->stRecord.iDoorNo; }
    AbstractACSDoorStruct ToStruct() const override { return m_data->stRecord; }
    bool IsOnline() const override { return m_data->stRecord.bOnline; }
    void SetDoorVisible(bool visible) override
    {
        m_data->bVisible = visible;
        ++m_data->iSetVisibleCount;
    }
    bool GetEvent(TriggerActionStruct& action, Event::EventType type) const override
    {
        std::lock_guard<std::mutex> lock(m_data->mutex);
        auto it = m_data->mapEvents.find(type);
        if (it == m_data->mapEvents.end() || !m_data->bEventAnswer)
        {
            return false;
        }
        action = it->second;
        return true;
    }
    bool SetEvent(Event::EventType type, const TriggerActionStruct& action) override
    {
        std::lock_guard<std::mutex> lock(m_data->mutex);
        if (m_data->bEventAnswer)
        {
            m_data->mapEvents[type] = action;
        }
        return m_data->bEventAnswer;
    }
    void RegisterObserver(IACSDoorObserver* observer) override { m_data->observers.Register(observer); }
    void UnregisterObserver(IACSDoorObserver* observer) override { m_data->observers.Unregister(observer); }
};
} // namespace tessel::test
