#pragma once
// The alarms of command 0x1151; not turned into records yet.

#include "logical/Alarm/UnhandledAlarmFactory.h"

namespace tessel
{
class CDefocusAlarmFactory : public CUnhandledAlarmFactory
{
protected:
    const char* Name() const override { return "CDefocusAlarmFactory"; }
};
} // namespace tessel
