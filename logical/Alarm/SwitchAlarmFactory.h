#pragma once
// The alarms of command 0x1122; not turned into records yet.

#include "logical/Alarm/UnhandledAlarmFactory.h"

namespace tessel
{
class CSwitchAlarmFactory : public CUnhandledAlarmFactory
{
protected:
    const char* Name() const override { return "CSwitchAlarmFactory"; }
};
} // namespace tessel
