#pragma once
// The alarms of command 0x64; not turned into records yet.

#include "logical/Alarm/UnhandledAlarmFactory.h"

namespace tessel
{
class CCalvorAlarmFactory : public CUnhandledAlarmFactory
{
protected:
    const char* Name() const override { return "CCalvorAlarmFactory"; }
};
} // namespace tessel
