#pragma once
// The alarms of command 0x1115; not turned into records yet.

#include "logical/Alarm/UnhandledAlarmFactory.h"

namespace tessel
{
class CAIDAlarmFactory : public CUnhandledAlarmFactory
{
protected:
    const char* Name() const override { return "CAIDAlarmFactory"; }
};
} // namespace tessel
