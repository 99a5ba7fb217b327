#pragma once
// The alarms of command 0x4000; not turned into records yet.

#include "logical/Alarm/UnhandledAlarmFactory.h"

namespace tessel
{
class CAlarmV30Factory : public CUnhandledAlarmFactory
{
protected:
    const char* Name() const override { return "CAlarmV30Factory"; }
};
} // namespace tessel
