#pragma once
// The alarms of command 0x1112; not turned into records yet.

#include "logical/Alarm/UnhandledAlarmFactory.h"

namespace tessel
{
class CFaceSnapAlarmResultFactory : public CUnhandledAlarmFactory
{
protected:
    const char* Name() const override { return "CFaceSnapAlarmResultFactory"; }
};
} // namespace tessel
