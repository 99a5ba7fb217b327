#pragma once
// The alarms of command 0x1130; not turned into records yet.

#include "logical/Alarm/UnhandledAlarmFactory.h"

namespace tessel
{
class CSceneChangeAlarmFactory : public CUnhandledAlarmFactory
{
protected:
    const char* Name() const override { return "CSceneChangeAlarmFactory"; }
};
} // namespace tessel
