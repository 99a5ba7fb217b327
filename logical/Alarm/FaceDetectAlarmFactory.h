#pragma once
// The alarms of command 0x1106; not turned into records yet.

#include "logical/Alarm/UnhandledAlarmFactory.h"

namespace tessel
{
class CFaceDetectAlarmFactory : public CUnhandledAlarmFactory
{
protected:
    const char* Name() const override { return "CFaceDetectAlarmFactory"; }
};
} // namespace tessel
