#pragma once

#include "logical/Device/AbstractAlarmOutputObserver.h"
#include "tests/fakes/FakeElement.h"
#include "tests/fakes/FakeObserverList.h"
#include <PluginAPI/Device/AbstractAlarmOutput.h>
#include <PluginAPI/Entity/TriggerActionStruct.h>

#include <atomic>
#include <map>
#include <mutex>

namespace tessel::test
{
struct FakeAlarmOutputData : FakeElementData<AbstractAlarmOutputStruct>
{
    void Report(int state)
    {
        IAbstractAlarmOutputObserver::Param param;
        param.iState = state;
        observers.Notify(&IAbstractAlarmOutputObserver::UpdateAlarmOutputState, param);
    }

    CFakeObserverList<IAbstractAlarmOutputObserver> observers;
    std::map<int, TriggerActionStruct> mapEvents; // as for channels
    bool bEventAnswer = true;
    // SetOpened stores the state in the record on a true answer.
    bool bSetOpenedAnswer = true;
    std::atomic<int> iSetOpenedCount{0};
    mutable std::mutex mutex;
};

class CFakeAlarmOutput final : public CFakeElementT<IAbstractAlarmOutput, FakeAlarmOutputData>
{
public:
    using CFakeElementT::CFakeElementT;

    std::string GetAlarmOutputGUID() const override { return m_data->stRecord.strAlarmOutputGUID; }
    std::string GetAlarmOutputName() const override { return m_data->stRecord.strAlarmOutputName; }
    int GetAlarmOutputNo() const override { return m_data->stRecord.iAlarmOutputNo; }
    AbstractAlarmOutputStruct ToStruct() const override { return m_data->stRecord; }
    bool IsOnline() const override { return m_data->stRecord.bOnline; }
    bool IsOpened() const override
    {
        std::lock_guard<std::mutex> lock(m_data->mutex);
        return m_data->stRecord.bOpened;
    }
    bool SetOpened(bool opened) override
    {
        std::lock_guard<std::mutex> lock(m_data->mutex);
        ++m_data->iSetOpenedCount;
        if (m_data->bSetOpenedAnswer)
        {
            m_data->stRecord.bOpened = opened;
        }
        return m_data->bSetOpenedAnswer;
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
    void RegisterObserver(IAbstractAlarmOutputObserver* observer) override { m_data->observers.Register(observer); }
    void UnregisterObserver(IAbstractAlarmOutputObserver* observer) override { m_data->observers.Unregister(observer); }
};
} // namespace tessel::test
