#pragma once
// The alarms of command 0x6000; not turned into records yet.

#include "logical/Alarm/UnhandledAlarmFactory.h"

namespace tessel
{
class CVQDAlarmFactory : public CUnhandledAlarmFactory
{
protected:
    const char* Name() const override { return "CVQDAlarmFactory"; }
};
} // namespace tessel
