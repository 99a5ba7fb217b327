#pragma once
// The alarms of command 0x3059; not turned into records yet.

#include "logical/Alarm/UnhandledAlarmFactory.h"

namespace tessel
{
class CBlackWhiteListWithPicAlarmFactory : public CUnhandledAlarmFactory
{
protected:
    const char* Name() const override { return "CBlackWhiteListWithPicAlarmFactory"; }
};
} // namespace tessel
