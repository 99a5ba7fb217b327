#pragma once
// The alarms of command 0x4009; not turned into records yet.

#include "logical/Alarm/UnhandledAlarmFactory.h"

namespace tessel
{
class CAlarmCVRDeviceV40Factory : public CUnhandledAlarmFactory
{
protected:
    const char* Name() const override { return "CAlarmCVRDeviceV40Factory"; }
};
} // namespace tessel
