#pragma once
// The alarms of command 0x6002; not turned into records yet.

#include "logical/Alarm/UnhandledAlarmFactory.h"

namespace tessel
{
class CLampAlarmFactory : public CUnhandledAlarmFactory
{
protected:
    const char* Name() const override { return "CLampAlarmFactory"; }
};
} // namespace tessel
