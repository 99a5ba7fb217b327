#pragma once
// The look-ups of the USB joystick map, handed to plug-ins.

#include "logical/System/JoystickStruct.h"
#include "logical/System/KeyOperation.h"

#include <vector>

namespace tessel
{
class IJoystickConfig
{
public:
    virtual ~IJoystickConfig() = default;

    // Every key, in key order; true.
    virtual bool GetAllKeyTypes(std::vector<JoystickStruct::KeyType>& keys) const = 0;
    // 0 for a key outside the map.
    virtual KeyOperation::Type GetOperationType(JoystickStruct::KeyType key) const = 0;
    // The lowest key bound to the operation; -1 for operation 0 or when no key holds it.
    virtual JoystickStruct::KeyType GetKeyType(KeyOperation::Type operation) const = 0;
};
} // namespace tessel
