#pragma once

#include "plugins/SimDevicePlugin/SimACSDoor.h"
#include "plugins/SimDevicePlugin/SimElement.h"
#include <PluginAPI/Device/AbstractRegion.h>

namespace SimDevice
{
// A copy of a zone of a simulated alarm host.
class CSimRegion final : public CSimElementBase<tessel::IAbstractRegion>
{
public:
    using CSimElementBase::CSimElementBase;

    std::string GetRegionGUID() const override { return m_data->strGUID; }
    int GetRegionNo() const override { return m_data->iNo; }
    std::string GetRegionName() const override { return m_data->strName; }
    bool IsOnline() const override { return Online(); }
    int GetStateValue() const override { return 0; }
    tessel::AbstractRegionStruct ToStruct() const override { return ZoneRecord(*m_data); }
    bool IsNameUpdatable() const override { return false; }
    // A zone that was never configured has no actions and no cameras yet: that is a valid record.
    bool GetEvent(tessel::TriggerMultiCameraActionStruct& action, tessel::Event::EventType type) const override
    {
        std::lock_guard<std::mutex> lock(m_data->eventMutex);
        const auto found = m_data->mapZoneEvents.find(type);
        action = found != m_data->mapZoneEvents.end() ? found->second : tessel::TriggerMultiCameraActionStruct();
        return true;
    }
    bool SetEvent(tessel::Event::EventType type, const tessel::TriggerMultiCameraActionStruct& action) override
    {
        std::lock_guard<std::mutex> lock(m_data->eventMutex);
        m_data->mapZoneEvents[type] = action;
        return true;
    }
    bool SetLinkedEventTypes(const std::vector<int>& codes, bool linked) override
    {
        return SetLinkedCodes(m_data->eventMutex, m_data->setLinkedCodes, codes, linked);
    }
    bool IsEventTypeLinked(int code) const override
    {
        return IsCodeLinked(m_data->eventMutex, m_data->setLinkedCodes, code);
    }
    void RegisterObserver(tessel::IAbstractRegionObserver* observer) override
    {
        m_data->regionObservers.Register(observer);
    }
    void UnregisterObserver(tessel::IAbstractRegionObserver* observer) override
    {
        m_data->regionObservers.Unregister(observer);
    }
};
} // namespace SimDevice
