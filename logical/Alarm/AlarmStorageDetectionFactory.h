#pragma once
// The alarms of command 0x4015; not turned into records yet.

#include "logical/Alarm/UnhandledAlarmFactory.h"

namespace tessel
{
class CAlarmStorageDetectionFactory : public CUnhandledAlarmFactory
{
protected:
    const char* Name() const override { return "CAlarmStorageDetectionFactory"; }
};
} // namespace tessel
