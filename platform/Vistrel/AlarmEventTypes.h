#pragma once
// Which event type's linkage applies to an alarm type of the device alarm factories: the camera event pages keep
// a channel's linkage under these event types, so an alarm of a camera follows what its page saved. Types that
// no camera event page configures answer -1 (full linkage), as every type not listed here. An access-control
// door alarm answers its door event type.

#include <map>

namespace Vistrel
{
const std::map<int, int>& AlarmEventTypes();
} // namespace Vistrel
