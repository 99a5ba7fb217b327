#pragma once
// The alarms of command 0x4991; not turned into records yet.

#include "logical/Alarm/UnhandledAlarmFactory.h"

namespace tessel
{
class CFireDetectWithPicAlarmFactory : public CUnhandledAlarmFactory
{
protected:
    const char* Name() const override { return "CFireDetectWithPicAlarmFactory"; }
};
} // namespace tessel
