#pragma once
// The alarms of command 0x4010; not turned into records yet.

#include "logical/Alarm/UnhandledAlarmFactory.h"

namespace tessel
{
class CFaceDetectWithPicAlarmFactory : public CUnhandledAlarmFactory
{
protected:
    const char* Name() const override { return "CFaceDetectWithPicAlarmFactory"; }
};
} // namespace tessel
