#pragma once

#include "controller/Plugin/DeviceElementDelegate.h"

#include <PluginAPI/Plugin/IAlarmInput.h>

namespace tessel
{
class CAlarmInputNode;

extern template class CDeviceElementDelegate<IAlarmInput, CAlarmInputNode>;

// Holds one reference on its node, so the node outlives its deletion for as long as this copy lives and
// keeps answering from the invalidated node (its stored values, device defaults).
class CAlarmInputDelegate : public CDeviceElementDelegate<IAlarmInput, CAlarmInputNode>
{
public:
    explicit CAlarmInputDelegate(const Tamber::CScopedRefptr<CAlarmInputNode>& node);
    ~CAlarmInputDelegate() override;

    unsigned int GetAlarmInputID() const override;
    std::string GetAlarmInputName() const override;
    unsigned int GetAbstractAlarmInputID() const override;
    std::string GetAbstractAlarmInputGUID() const override;
    int GetAlarmInputType() const override;
    int GetAlarmInputNo() const override;
    bool IsOnline() const override;
    int GetRelatedChannelNo() const override;
    AlarmInputStruct ToStruct() const override;
    bool RefreshName() override;
    bool GetEvent(TriggerActionStruct& action, Event::EventType type) const override;
    bool SetEvent(Event::EventType type, const TriggerActionStruct& action) override;
    bool RegisterObserver(IAlarmInputObserver* observer) override;
    bool AsyncUnregisterObserver(IAlarmInputObserver* observer) override;
    bool SyncUnregisterObserver(IAlarmInputObserver* observer) override;
};
} // namespace tessel
