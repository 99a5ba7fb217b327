#pragma once
// The alarms of command 0x1128; not turned into records yet.

#include "logical/Alarm/UnhandledAlarmFactory.h"

namespace tessel
{
class CExternalDeviceAlarmFactory : public CUnhandledAlarmFactory
{
protected:
    const char* Name() const override { return "CExternalDeviceAlarmFactory"; }
};
} // namespace tessel
