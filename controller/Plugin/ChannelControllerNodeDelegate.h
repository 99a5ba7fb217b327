#pragma once

#include "controller/Plugin/DeviceElementDelegate.h"

#include <PluginAPI/Plugin/IChannelController.h>

namespace tessel
{
class CChannelControllerNode;

extern template class CDeviceElementDelegate<IChannelController, CChannelControllerNode>;

// Holds one reference on its node, so the node outlives its deletion for as long as this copy lives and
// keeps answering from the invalidated node (its stored values, device defaults).
class CChannelControllerNodeDelegate : public CDeviceElementDelegate<IChannelController, CChannelControllerNode>
{
public:
    explicit CChannelControllerNodeDelegate(const Tamber::CScopedRefptr<CChannelControllerNode>& node);
    ~CChannelControllerNodeDelegate() override;

    unsigned int GetChannelControllerID() const override;
    unsigned int GetAbsControllerID() const override;
    std::string GetAbstractControllerGUID() const override;
    std::string GetControllerName() const override;
    int GetControllerNo() const override;
    ChannelControllerStruct ToStruct() const override;
    bool RefreshName() override;
    bool RegisterObserver(IChannelControllerObserver* observer) override;
    bool AsyncUnregisterObserver(IChannelControllerObserver* observer) override;
    bool SyncUnregisterObserver(IChannelControllerObserver* observer) override;
};
} // namespace tessel
