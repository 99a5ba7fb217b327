#pragma once
// The alarms of command 0x6020; not turned into records yet.

#include "logical/Alarm/UnhandledAlarmFactory.h"

namespace tessel
{
class CClusterDevAlarmFactory : public CUnhandledAlarmFactory
{
protected:
    const char* Name() const override { return "CClusterDevAlarmFactory"; }
};
} // namespace tessel
