#pragma once
// The alarms of command 0x1133; not turned into records yet.

#include "logical/Alarm/UnhandledAlarmFactory.h"

namespace tessel
{
class CVideoIntercomAlarmFactory : public CUnhandledAlarmFactory
{
protected:
    const char* Name() const override { return "CVideoIntercomAlarmFactory"; }
};
} // namespace tessel
