#pragma once
// The alarms of command 0x1127; not turned into records yet.

#include "logical/Alarm/UnhandledAlarmFactory.h"

namespace tessel
{
class CCIDAlarmFactory : public CUnhandledAlarmFactory
{
protected:
    const char* Name() const override { return "CCIDAlarmFactory"; }
};
} // namespace tessel
