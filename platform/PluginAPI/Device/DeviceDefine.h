#pragma once
// Enumerations shared with the device-manager plug-ins. Every one has a fixed 32-bit underlying type, so
// a value that a plug-in reports reads back as itself, also one without a name here.

#include <Vistrel/DeviceCategory.h>

#include <cstdint>

namespace tessel
{
namespace Device
{
// The device kinds are the UI data controller's too (its alarm events name them), so they are defined with it.
using DeviceCategory = Vistrel::Device::DeviceCategory;
using Vistrel::Device::ACS_DEVICE;
using Vistrel::Device::ALARM_HOST_DEVICE;
using Vistrel::Device::CASCADE_SERVER;
using Vistrel::Device::CATEGORY_NONE;
using Vistrel::Device::DECODE_DEVICE;
using Vistrel::Device::ENCODE_DEVICE;
using Vistrel::Device::QUELT_DEVICE;
using Vistrel::Device::STORAGE_SERVER;
using Vistrel::Device::STREAM_MEDIA_SERVER;
using Vistrel::Device::TRANSPORT_THIRD_PARTY_DEVICE;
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
