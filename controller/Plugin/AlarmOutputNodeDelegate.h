#pragma once

#include "controller/Plugin/DeviceElementDelegate.h"

#include <PluginAPI/Plugin/IAlarmOutput.h>

namespace tessel
{
class CAlarmOutputNode;

extern template class CDeviceElementDelegate<IAlarmOutput, CAlarmOutputNode>;

// Holds one reference on its node, so the node outlives its deletion for as long as this copy lives and
// keeps answering from the invalidated node (its stored values, device defaults).
class CAlarmOutputNodeDelegate : public CDeviceElementDelegate<IAlarmOutput, CAlarmOutputNode>
{
public:
    explicit CAlarmOutputNodeDelegate(const Tamber::CScopedRefptr<CAlarmOutputNode>& node);
    ~CAlarmOutputNodeDelegate() override;

    unsigned int GetAlarmOutputID() const override;
    std::string GetAbstractAlarmOutputGUID() const override;
    std::string GetAlarmOutputName() const override;
    int GetAlarmOutputNo() const override;
    AlarmOutputStruct ToStruct() const override;
    bool RefreshName() override;
    bool IsOnline() const override;
    bool IsOpened() const override;
    bool SetOpened(bool open) override;
    bool GetEvent(TriggerActionStruct& action, Event::EventType type) const override;
    bool SetEvent(Event::EventType type, const TriggerActionStruct& action) override;
    bool RegisterObserver(IAlarmOutputObserver* observer) override;
    bool AsyncUnregisterObserver(IAlarmOutputObserver* observer) override;
    bool SyncUnregisterObserver(IAlarmOutputObserver* observer) override;
    unsigned int GetAbstractAlarmOutputID() const override;
};
} // namespace tessel
