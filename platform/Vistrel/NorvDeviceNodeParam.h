#pragma once
// What a Vistrel::CINorvDeviceManagerModel lists: a leading flag, a device-category list, a flag, a number, then
// one-byte flags of the element kinds, in the byte positions callers fill.

#include <cstddef>
#include <vector>

namespace Vistrel
{
struct NorvDeviceNodeParam
{
    // Byte 0: the manager's devices are listed; without it the model stays empty.
    bool bDevice = false;
    // Byte 8: the device categories (tessel::Device::DeviceCategory) listed; empty lists every category.
    std::vector<int> vecDeviceCategory;
    // Byte 32: only the categories of the list are listed. Without it a device of another category is listed too
    // when it holds rows of a kind flagged below: the alarm inputs of recorders and cameras beside the alarm
    // hosts. (The model always follows the manager's reports of devices added, removed, changed.)
    bool bReserved32 = false;
    // Byte 36: 1 lists each device's encoding channels below it (node type 57; 0 name, 715 the device's GUID, 721
    // channel GUID, 720 the capture path as last written); other values select nothing.
    int iReserved = 0;
    // Bytes 40 to 51: element rows under each device, one flag per kind; the others select nothing. The look-ups by
    // GUID (GetAlarmInputByGUID, GetDoor, GetCardReader, GetZone) answer whatever the flags select.
    bool bAlarmInput = false;  // 40
    bool bReserved41 = false;  // 41
    bool bReserved42 = false;  // 42
    bool bReserved43 = false;  // 43
    bool bReserved44 = false;  // 44
    bool bDoor = false;        // 45
    bool bCardReader = false;  // 46
    bool bZone = false;        // 47
    bool bReserved48 = false;  // 48
    bool bController = false;  // 49
    bool bAlarmOutput = false; // 50
    bool bReserved51 = false;  // 51
};

static_assert(offsetof(NorvDeviceNodeParam, vecDeviceCategory) == 8, "the list sits at byte 8");
static_assert(offsetof(NorvDeviceNodeParam, bReserved32) == 32, "the flag after the list sits at byte 32");
static_assert(offsetof(NorvDeviceNodeParam, bAlarmInput) == 40, "the element flags start at byte 40");
static_assert(offsetof(NorvDeviceNodeParam, bReserved51) == 51, "the element flags end at byte 51");
} // namespace Vistrel
