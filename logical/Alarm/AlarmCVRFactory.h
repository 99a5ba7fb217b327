#pragma once
// The alarms of command 0x4005; not turned into records yet.

#include "logical/Alarm/UnhandledAlarmFactory.h"

namespace tessel
{
class CAlarmCVRFactory : public CUnhandledAlarmFactory
{
protected:
    const char* Name() const override { return "CAlarmCVRFactory"; }
};
} // namespace tessel
