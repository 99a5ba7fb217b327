#pragma once

#include <PluginAPI/Device/AbstractEntity.h>

#include <string>
#include <vector>

namespace tessel
{
class IAbstractSlave;
struct AbstractNorvDeviceStruct;

// A device of a device-manager plug-in. A device that has no slaves, is no slave or keeps no maker record
// need not answer the first three operations.
class IAbstractDevice : public IAbstractEntity
{
public:
    ~IAbstractDevice() override = default;

    // The GUIDs of the devices that hang off this one (the sub-systems of a matrix), in the device's order.
    virtual void GetSlaveDeviceGUIDs(std::vector<std::string>& guids) const { guids.clear(); }
    // What makes this device a slave of another; null for a device that is no slave. Owned by the device.
    virtual const IAbstractSlave* GetSlave() const { return nullptr; }
    // Fills the record with this device's own; false, record unchanged, when it has none.
    virtual bool ToStruct(AbstractNorvDeviceStruct& /*record*/) const { return false; }
};
} // namespace tessel
