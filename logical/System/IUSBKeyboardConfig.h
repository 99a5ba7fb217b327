#pragma once
// The look-ups of the USB PTZ keyboard map, handed to plug-ins.

#include "logical/System/KeyOperation.h"
#include "logical/System/USBKeyboardStruct.h"

#include <vector>

namespace tessel
{
class IUSBKeyboardConfig
{
public:
    virtual ~IUSBKeyboardConfig() = default;

    // Every key, in key order; true.
    virtual bool GetAllKeyTypes(std::vector<USBKeyboardStruct::KeyType>& keys) const = 0;
    // 0 for a key outside the map.
    virtual KeyOperation::Type GetOperationType(USBKeyboardStruct::KeyType key) const = 0;
    // The lowest key bound to the operation; -1 for operation 0 or when no key holds it.
    virtual USBKeyboardStruct::KeyType GetKeyType(KeyOperation::Type operation) const = 0;
};
} // namespace tessel
