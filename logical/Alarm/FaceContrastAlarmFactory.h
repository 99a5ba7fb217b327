#pragma once
// The alarms of command 0x2902; not turned into records yet.

#include "logical/Alarm/UnhandledAlarmFactory.h"

namespace tessel
{
class CFaceContrastAlarmFactory : public CUnhandledAlarmFactory
{
protected:
    const char* Name() const override { return "CFaceContrastAlarmFactory"; }
};
} // namespace tessel
