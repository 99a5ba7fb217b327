#pragma once
// The alarms of command 0x4006; not turned into records yet.

#include "logical/Alarm/UnhandledAlarmFactory.h"

namespace tessel
{
class CHotSpareExceptedAlarmFactory : public CUnhandledAlarmFactory
{
protected:
    const char* Name() const override { return "CHotSpareExceptedAlarmFactory"; }
};
} // namespace tessel
