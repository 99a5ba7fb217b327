#pragma once
// The alarms of command 0x5211; not turned into records yet.

#include "logical/Alarm/UnhandledAlarmFactory.h"

namespace tessel
{
class CTemperatureDiffAlarmFactory : public CUnhandledAlarmFactory
{
protected:
    const char* Name() const override { return "CTemperatureDiffAlarmFactory"; }
};
} // namespace tessel
