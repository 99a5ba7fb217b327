#pragma once
// What a Vistrel::CICalvorDeviceMgrModel lists: two one-byte flags.

namespace Vistrel
{
struct CalvorDeviceParam
{
    // Byte 0: the manager's alarm panels are listed (node type 91); without it the model stays empty.
    bool bDevice = false;
    // Byte 1: the zones under each panel (node type 71; 0 name, 706 panel ID, 816 zone number, 818 zone GUID).
    // GetZone answers either way.
    bool bZone = false;
};

static_assert(sizeof(CalvorDeviceParam) == 2, "callers fill the record as two bytes");
} // namespace Vistrel
