#pragma once
// The alarms of command 0x3050; not turned into records yet.

#include "logical/Alarm/UnhandledAlarmFactory.h"

namespace tessel
{
class CVehicleDetectionAlarmResultFactory : public CUnhandledAlarmFactory
{
protected:
    const char* Name() const override { return "CVehicleDetectionAlarmResultFactory"; }
};
} // namespace tessel
