#pragma once
// Face snapshot match alarms: the centre creates and deletes this factory but routes nothing to it; not
// turned into records yet.

#include "logical/Alarm/UnhandledAlarmFactory.h"

namespace tessel
{
class CFaceSnapMatchAlarmFactory : public CUnhandledAlarmFactory
{
protected:
    const char* Name() const override { return "CFaceSnapMatchAlarmFactory"; }
};
} // namespace tessel
