#pragma once
// What a Vistrel::CICalvorDeviceMgrModel lists: two one-byte flags.

namespace Vistrel
{
struct CalvorDeviceParam
{
    // Byte 0: the manager's alarm panels are listed (node type 91); without it the model stays empty.
    bool bDevice = false;
    // Byte 1: zones under each panel. This library builds no zone rows yet; GetZone answers either way.
    bool bZone = false;
};

static_assert(sizeof(CalvorDeviceParam) == 2, "callers fill the record as two bytes");
} // namespace Vistrel
