#pragma once
// The alarms of command 0x4013; not turned into records yet.

#include "logical/Alarm/UnhandledAlarmFactory.h"

namespace tessel
{
class CVanDalproofAlarmFactory : public CUnhandledAlarmFactory
{
protected:
    const char* Name() const override { return "CVanDalproofAlarmFactory"; }
};
} // namespace tessel
