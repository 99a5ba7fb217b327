#pragma once
// The alarms of command 0x5212; not turned into records yet.

#include "logical/Alarm/UnhandledAlarmFactory.h"

namespace tessel
{
class CTemperatureAlarmFactory : public CUnhandledAlarmFactory
{
protected:
    const char* Name() const override { return "CTemperatureAlarmFactory"; }
};
} // namespace tessel
