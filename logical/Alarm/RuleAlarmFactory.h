#pragma once
// The alarms of command 0x1107; not turned into records yet.

#include "logical/Alarm/UnhandledAlarmFactory.h"

namespace tessel
{
class CRuleAlarmFactory : public CUnhandledAlarmFactory
{
protected:
    const char* Name() const override { return "CRuleAlarmFactory"; }
};
} // namespace tessel
