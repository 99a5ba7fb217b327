#pragma once
// The alarm kinds shared by the alarm centre, the local logs and the user interface. The type has a fixed
// 32-bit underlying type, so every code a factory or a stored row carries reads back as itself.

#include <cstdint>

namespace tessel
{
namespace Alarm
{
// Codes in blocks: 0 to 2100 device alarms, 100001 to 110000 analysis, intercom, fire, cluster and offline
// events, 200000 to 206000 access control, cloud devices and alarm panels.
enum AlarmType : std::int32_t
{
    ALARM_TYPE_NONE = -1
};
} // namespace Alarm
} // namespace tessel
