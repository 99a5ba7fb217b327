#pragma once
// Enumerations shared with the device-manager plug-ins. Every one has a fixed 32-bit underlying type, so
// a value that a plug-in reports reads back as itself, also one without a name here.

#include <cstdint>

namespace tessel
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
    ACS_DEVICE = 102
};
} // namespace Device

namespace Event
{
// The event numbers belong to the device layer that keeps the linkage; the logic layer passes them on.
enum EventType : std::int32_t
{
    EVENT_NONE = -1
};
} // namespace Event

// The kinds that GetManagerType of a device manager reports; any other value is a manager of the maker's
// own devices.
namespace DeviceManager
{
enum ManagerType : std::int32_t
{
    MANAGER_TRANSPORT_THIRD_PARTY = 1,
    MANAGER_QUELT = 2,
    MANAGER_CALVOR = 4
};
} // namespace DeviceManager
} // namespace tessel
