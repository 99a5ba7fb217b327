#pragma once
// The alarms of command 0x1202; not turned into records yet.

#include "logical/Alarm/UnhandledAlarmFactory.h"

namespace tessel
{
class CGPSAlarmFactory : public CUnhandledAlarmFactory
{
protected:
    const char* Name() const override { return "CGPSAlarmFactory"; }
};
} // namespace tessel
