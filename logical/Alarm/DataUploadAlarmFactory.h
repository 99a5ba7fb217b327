#pragma once
// The alarms of command 0x1129; not turned into records yet.

#include "logical/Alarm/UnhandledAlarmFactory.h"

namespace tessel
{
class CDataUploadAlarmFactory : public CUnhandledAlarmFactory
{
protected:
    const char* Name() const override { return "CDataUploadAlarmFactory"; }
};
} // namespace tessel
