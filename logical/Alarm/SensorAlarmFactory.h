#pragma once
// The alarms of command 0x1121; not turned into records yet.

#include "logical/Alarm/UnhandledAlarmFactory.h"

namespace tessel
{
class CSensorAlarmFactory : public CUnhandledAlarmFactory
{
protected:
    const char* Name() const override { return "CSensorAlarmFactory"; }
};
} // namespace tessel
