#pragma once
// The alarms of command 0x4521; not turned into records yet.

#include "logical/Alarm/UnhandledAlarmFactory.h"

namespace tessel
{
class CShipsDetectionAlarmFactory : public CUnhandledAlarmFactory
{
protected:
    const char* Name() const override { return "CShipsDetectionAlarmFactory"; }
};
} // namespace tessel
