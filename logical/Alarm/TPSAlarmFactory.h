#pragma once
// The alarms of command 0x1113; not turned into records yet.

#include "logical/Alarm/UnhandledAlarmFactory.h"

namespace tessel
{
class CTPSAlarmFactory : public CUnhandledAlarmFactory
{
protected:
    const char* Name() const override { return "CTPSAlarmFactory"; }
};
} // namespace tessel
