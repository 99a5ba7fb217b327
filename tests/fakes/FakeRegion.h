#pragma once

#include "logical/Device/AbstractRegionObserver.h"
#include "tests/fakes/FakeElement.h"
#include "tests/fakes/FakeObserverList.h"
#include <PluginAPI/Device/AbstractRegion.h>
#include <PluginAPI/Entity/TriggerMultiCameraActionStruct.h>

#include <atomic>
#include <map>

namespace tessel::test
{
// A region of a device, or a zone of an alarm panel.
struct FakeRegionData : FakeElementData<AbstractRegionStruct>
{
    void Report(const IAbstractRegionObserver::Param& param)
    {
        observers.Notify(&IAbstractRegionObserver::UpdateAbstractRegionState, param);
    }

    CFakeObserverList<IAbstractRegionObserver> observers;
    bool bNameUpdatable = true;
    // The region linkage belongs to the device layer: the fake counts the calls and answers, with the linkage of
    // mapEvents when it holds the event type; an accepted write is kept there.
    bool bEventAnswer = true;
    std::map<int, TriggerMultiCameraActionStruct> mapEvents;
    std::atomic<int> iGetEventCount{0};
    std::atomic<int> iSetEventCount{0};
};

class CFakeRegion : public CFakeElementT<IAbstractRegion, FakeRegionData>
{
public:
    using CFakeElementT::CFakeElementT;

    std::string GetRegionGUID() const override { return m_data->stRecord.strRegionGUID; }
    int GetRegionNo() const override { return m_data->stRecord.iRegionNo; }
    std::string GetRegionName() const override { return m_data->stRecord.strRegionName; }
    bool IsOnline() const override { return m_data->stRecord.bOnline; }
    int GetStateValue() const override { return m_data->stRecord.iStateValue; }
    AbstractRegionStruct ToStruct() const override { return m_data->stRecord; }
    bool IsNameUpdatable() const override { return m_data->bNameUpdatable; }
    bool GetEvent(TriggerMultiCameraActionStruct& action, Event::EventType type) const override
    {
        ++m_data->iGetEventCount;
        auto it = m_data->mapEvents.find(type);
        if (it != m_data->mapEvents.end())
        {
            action = it->second;
        }
        return m_data->bEventAnswer;
    }
    // A linkage that is accepted is kept for the next read.
    bool SetEvent(Event::EventType type, const TriggerMultiCameraActionStruct& action) override
    {
        ++m_data->iSetEventCount;
        if (m_data->bEventAnswer)
        {
            m_data->mapEvents[type] = action;
        }
        return m_data->bEventAnswer;
    }
    void RegisterObserver(IAbstractRegionObserver* observer) override { m_data->observers.Register(observer); }
    void UnregisterObserver(IAbstractRegionObserver* observer) override { m_data->observers.Unregister(observer); }
};
} // namespace tessel::test
