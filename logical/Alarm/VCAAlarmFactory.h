#pragma once
// The alarms of command 0x1102; not turned into records yet.

#include "logical/Alarm/UnhandledAlarmFactory.h"

namespace tessel
{
class CVCAAlarmFactory : public CUnhandledAlarmFactory
{
protected:
    const char* Name() const override { return "CVCAAlarmFactory"; }
};
} // namespace tessel
