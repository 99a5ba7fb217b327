#pragma once
// The alarms of command 0x1132; not turned into records yet.

#include "logical/Alarm/UnhandledAlarmFactory.h"

namespace tessel
{
class CVideoIntercomUploadAlarmFactory : public CUnhandledAlarmFactory
{
protected:
    const char* Name() const override { return "CVideoIntercomUploadAlarmFactory"; }
};
} // namespace tessel
