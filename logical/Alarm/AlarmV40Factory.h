#pragma once
// The alarms of command 0x4007; not turned into records yet.

#include "logical/Alarm/UnhandledAlarmFactory.h"

namespace tessel
{
class CAlarmV40Factory : public CUnhandledAlarmFactory
{
protected:
    const char* Name() const override { return "CAlarmV40Factory"; }
};
} // namespace tessel
