#pragma once
// The alarms of command 0x2820; not turned into records yet.

#include "logical/Alarm/UnhandledAlarmFactory.h"

namespace tessel
{
class CAUXAlarmResultFactory : public CUnhandledAlarmFactory
{
protected:
    const char* Name() const override { return "CAUXAlarmResultFactory"; }
};
} // namespace tessel
