#pragma once
// The intelligent-analysis record of an alarm, for readers that see the alarm only through its interfaces.
// Records of intelligent channel alarms implement it; others do not (a cross cast answers null).

#include <PluginAPI/Alarm/IntelAlarmInfoStruct.h>

namespace tessel
{
class IIntelAlarmInfoSource
{
public:
    virtual ~IIntelAlarmInfoSource() = default;
    virtual IntelAlarmInfoStruct GetIntelAlarmInfoData() const = 0;
};
} // namespace tessel
