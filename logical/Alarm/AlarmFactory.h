#pragma once
// The alarms of command 0x1100; not turned into records yet.

#include "logical/Alarm/UnhandledAlarmFactory.h"

namespace tessel
{
class CAlarmFactory : public CUnhandledAlarmFactory
{
protected:
    const char* Name() const override { return "CAlarmFactory"; }
};
} // namespace tessel
