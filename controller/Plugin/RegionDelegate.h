#pragma once

#include "controller/Plugin/DeviceElementDelegate.h"

#include <PluginAPI/Plugin/IRegion.h>

namespace tessel
{
class CRegionNode;

extern template class CDeviceElementDelegate<IRegion, CRegionNode>;

// Holds one reference on its node, so the node outlives its deletion for as long as this copy lives and
// keeps answering from the invalidated node (its stored values, device defaults).
class CRegionDelegate : public CDeviceElementDelegate<IRegion, CRegionNode>
{
public:
    explicit CRegionDelegate(const Tamber::CScopedRefptr<CRegionNode>& node);
    ~CRegionDelegate() override;

    unsigned int GetRegionID() const override;
    unsigned int GetAbstractRegionID() const override;
    std::string GetAbstractRegionGUID() const override;
    std::string GetRegionName() const override;
    int GetRegionNo() const override;
    bool IsOnline() const override;
    RegionStruct ToStruct() const override;
    bool RefreshName() override;
    bool GetEvent(TriggerMultiCameraActionStruct& action, Event::EventType type) const override;
    bool SetEvent(Event::EventType type, const TriggerMultiCameraActionStruct& action) override;
    bool RegisterObserver(IRegionObserver* observer) override;
    bool AsyncUnregisterObserver(IRegionObserver* observer) override;
    bool SyncUnregisterObserver(IRegionObserver* observer) override;
};
} // namespace tessel
