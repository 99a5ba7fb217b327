#pragma once
// The alarms of command 0x4993; not turned into records yet.

#include "logical/Alarm/UnhandledAlarmFactory.h"

namespace tessel
{
class CMimeJsonAlarmFactory : public CUnhandledAlarmFactory
{
protected:
    const char* Name() const override { return "CMimeJsonAlarmFactory"; }
};
} // namespace tessel
