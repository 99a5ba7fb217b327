#pragma once
// The alarms of command 0x4994; not turned into records yet.

#include "logical/Alarm/UnhandledAlarmFactory.h"

namespace tessel
{
class CFaceThermometryAlarmFactory : public CUnhandledAlarmFactory
{
protected:
    const char* Name() const override { return "CFaceThermometryAlarmFactory"; }
};
} // namespace tessel
