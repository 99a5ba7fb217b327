#pragma once
// The alarms of command 0x1104; not turned into records yet.

#include "logical/Alarm/UnhandledAlarmFactory.h"

namespace tessel
{
class CMatrixAlarmResultFactory : public CUnhandledAlarmFactory
{
protected:
    const char* Name() const override { return "CMatrixAlarmResultFactory"; }
};
} // namespace tessel
