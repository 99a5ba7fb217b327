#pragma once

#include "logical/Device/AbstractAlarmInputObserver.h"
#include "tests/fakes/FakeElement.h"
#include "tests/fakes/FakeObserverList.h"
#include <PluginAPI/Device/AbstractAlarmInput.h>
#include <PluginAPI/Entity/TriggerActionStruct.h>

#include <map>
#include <mutex>

namespace tessel::test
{
struct FakeAlarmInputData : FakeElementData<AbstractAlarmInputStruct>
{
    void Report(const IAbstractAlarmInputObserver::Param& param)
    {
        observers.Notify(&IAbstractAlarmInputObserver::UpdateAbstractAlarmInputState, param);
    }

    CFakeObserverList<IAbstractAlarmInputObserver> observers;
    bool bNameUpdatable = true;
    std::map<int, TriggerActionStruct> mapEvents; // as for channels
    bool bEventAnswer = true;
    mutable std::mutex mutex;
};

class CFakeAlarmInput final : public CFakeElementT<IAbstractAlarmInput, FakeAlarmInputData>
{
public:
    using CFakeElementT::CFakeElementT;

    unsigned int GetAlarmInputID() const override { return m_data->stRecord.uiAlarmInputID; }
    std::string GetAlarmInputGUID() const override { return m_data->stRecord.strAlarmInputGUID; }
    int GetAlarmInputNo() const override { return m_data->stRecord.iAlarmInputNo; }
    std::string GetAlarmInputName() const override { return m_data->stRecord.strAlarmInputName; }
    int GetAlarmInputType() const override { return m_data->stRecord.iAlarmInputType; }
    bool IsOnline() const override { return m_data->stRecord.bOnline; }
    int GetRelatedChannelNo() const override { return m_data->stRecord.iRelatedChannelNo; }
    AbstractAlarmInputStruct ToStruct() const override { return m_data->stRecord; }
    bool IsNameUpdatable() const override { return m_data->bNameUpdatable; }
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
    void RegisterObserver(IAbstractAlarmInputObserver* observer) override { m_data->observers.Register(observer); }
    void UnregisterObserver(IAbstractAlarmInputObserver* observer) override { m_data->observers.Unregister(observer); }
};
} // namespace tessel::test
