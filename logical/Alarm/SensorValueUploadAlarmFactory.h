#pragma once
// The alarms of command 0x1120; not turned into records yet.

#include "logical/Alarm/UnhandledAlarmFactory.h"

namespace tessel
{
class CSensorValueUploadAlarmFactory : public CUnhandledAlarmFactory
{
protected:
    const char* Name() const override { return "CSensorValueUploadAlarmFactory"; }
};
} // namespace tessel
