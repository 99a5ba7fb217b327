#pragma once
// The kinds of device that the device-manager plug-ins report and the UI data controller names in its alarm
// events. The type is fixed at 32 bits, so a value that a plug-in reports reads back as itself, also one without a
// name here.

#include <cstdint>

namespace Vistrel
{
namespace Device
{
enum DeviceCategory : std::int32_t
{
    CATEGORY_NONE = -1,
    ENCODE_DEVICE = 0,
    DECODE_DEVICE = 1,
    STORAGE_SERVER = 2,
    STREAM_MEDIA_SERVER = 3,
    CASCADE_SERVER = 4,
    TRANSPORT_THIRD_PARTY_DEVICE = 7,
    QUELT_DEVICE = 100,
    ALARM_HOST_DEVICE = 101,
    ACS_DEVICE = 102
};
} // namespace Device
} // namespace Vistrel
