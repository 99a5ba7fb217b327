#pragma once
// The alarms of command 0x1150; not turned into records yet.

#include "logical/Alarm/UnhandledAlarmFactory.h"

namespace tessel
{
class CAudioExceptionAlarmFactory : public CUnhandledAlarmFactory
{
protected:
    const char* Name() const override { return "CAudioExceptionAlarmFactory"; }
};
} // namespace tessel
