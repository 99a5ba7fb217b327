#pragma once
// The actions of one matched cross-device rule source, on the alarm work thread.

#include "logical/ACCEventManage/CrossDeviceLinkCfgManager.h"

#include <Tamber/Task.h>

namespace TESSEL
{
class CCrossDeviceAlarmTriggerTask : public Tamber::CTask
{
public:
    explicit CCrossDeviceAlarmTriggerTask(CrossDeviceLinkTargets targets) : m_listTargets(std::move(targets)) {}
    ~CCrossDeviceAlarmTriggerTask() override = default;

    // Every command of every target in order; a refused one does not stop the others.
    void Exec() override;

private:
    CrossDeviceLinkTargets m_listTargets;
};
} // namespace TESSEL
