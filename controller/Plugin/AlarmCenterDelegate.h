#pragma once

#include <PluginAPI/Plugin/IAlarmCenter.h>

namespace tessel
{
// Forwards to the alarm centre singleton; no state. Delete it through this class, never the interface.
class CAlarmCenterDelegate final : public IAlarmCenter
{
public:
    bool RegisterListener(IAlarmListener* listener) override;
    bool UnregisterListener(IAlarmListener* listener) override;
};
} // namespace tessel
