/*
 * Writes one debug line for an alarm its factory drops: factory name, command in hex and byte
 * count.
 */
#include "logical/Alarm/UnhandledAlarmFactory.h"

#include <Tamber/Log.h>

namespace tessel
{
namespace details
{
void LogUnhandledAlarm(const char* factory, int command, unsigned int length)
{
    TLOG_DEBUG("[AlarmFactory]", "%s does not handle its alarms yet: command 0x%x, %u bytes dropped.", factory,
               command, length);
}
} // namespace details
} // namespace tessel
