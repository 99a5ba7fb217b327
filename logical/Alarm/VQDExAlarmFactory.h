#pragma once
// The alarms of command 0x1116; not turned into records yet.

#include "logical/Alarm/UnhandledAlarmFactory.h"

namespace tessel
{
class CVQDExAlarmFactory : public CUnhandledAlarmFactory
{
protected:
    const char* Name() const override { return "CVQDExAlarmFactory"; }
};
} // namespace tessel
