#pragma once
// Access-control gateway: the event record that comes with every gateway event (912 bytes).

namespace Zebo
{
struct struZeboEventInfo
{
    unsigned char byData[912];
};
static_assert(sizeof(struZeboEventInfo) == 912, "gateway event record of 912 bytes");
} // namespace Zebo
