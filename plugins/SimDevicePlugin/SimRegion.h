/*
 * Presents one zone, held through m_data, as a region of the plug-in interface. Identity and name
 * are read from that data, event actions and linked types go to its events member, and observers
 * join its own list, so the class adds no state of its own. The state value is fixed at 0, and the
 * name is reported as not updatable.
 */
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
        // Success is reported for whatever type is asked, so a caller cannot tell an unconfigured
        // zone by the return value.
        action = m_data->events.ReadZone(type);
        return true;
    }
    bool SetEvent(tessel::Event::EventType type, const tessel::TriggerMultiCameraActionStruct& action) override
    {
        return m_data->events.SetZone(type, action);
    }
    bool SetLinkedEventTypes(const std::vector<int>& codes, bool linked) override
    {
        return m_data->events.Link(codes, linked);
    }
    bool IsEventTypeLinked(int code) const override { return m_data->events.IsLinked(code); }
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
