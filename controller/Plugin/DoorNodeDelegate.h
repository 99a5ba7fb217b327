#pragma once

#include "controller/Plugin/DeviceElementDelegate.h"

#include <PluginAPI/Plugin/IDoor.h>

namespace tessel
{
class CDoorNode;

extern template class CDeviceElementDelegate<IDoor, CDoorNode>;

// Holds one reference on its node, so the node outlives its deletion for as long as this copy lives and
// keeps answering from the invalidated node (its stored values, device defaults).
class CDoorNodeDelegate : public CDeviceElementDelegate<IDoor, CDoorNode>
{
public:
    explicit CDoorNodeDelegate(const Tamber::CScopedRefptr<CDoorNode>& node);
    ~CDoorNodeDelegate() override;

    unsigned int GetDoorID() const override;
    unsigned int GetAbstractDoorID() const override;
    std::string GetAbstractDoorGUID() const override;
    std::string GetDoorName() const override;
    int GetDoorNo() const override;
    DoorStruct ToStruct() const override;
    bool RefreshName() override;
    bool IsOnline() const override;
    bool GetEvent(TriggerActionStruct& action, Event::EventType type) const override;
    bool SetEvent(Event::EventType type, const TriggerActionStruct& action) override;
    bool RegisterObserver(IDoorObserver* observer) override;
    bool AsyncUnregisterObserver(IDoorObserver* observer) override;
    bool SyncUnregisterObserver(IDoorObserver* observer) override;
};
} // namespace tessel
