#pragma once
// The alarms of command 0x1123; not turned into records yet.

#include "logical/Alarm/UnhandledAlarmFactory.h"

namespace tessel
{
class CHostExceptionAlarmFactory : public CUnhandledAlarmFactory
{
protected:
    const char* Name() const override { return "CHostExceptionAlarmFactory"; }
};
} // namespace tessel
