#pragma once
// The record of a device of the device layer, as the device tools of the Tools menu read its values: its name,
// category, GUID, login parameters and user ID. An empty record for no device.

#include <PluginAPI/Device/AbstractDevice.h>
#include <PluginAPI/Device/AbstractDeviceStruct.h>

namespace TitleTools
{
inline tessel::AbstractNorvDeviceStruct RecordOf(const tessel::IAbstractDevice* device)
{
    tessel::AbstractNorvDeviceStruct record;
    if (device != nullptr)
    {
        device->ToStruct(record);
    }
    return record;
}
} // namespace TitleTools
