#pragma once
// The look-ups of the PC keyboard map, handed to plug-ins.

#include "logical/System/KeyOperation.h"
#include "logical/System/KeyboardStruct.h"

#include <vector>

namespace tessel
{
class IKeyboardConfig
{
public:
    virtual ~IKeyboardConfig() = default;

    // Every key, in key order; true.
    virtual bool GetAllKeyTypes(std::vector<KeyboardStruct::KeyType>& keys) const = 0;
    // 0 for a key outside the map.
    virtual KeyOperation::Type GetOperationType(KeyboardStruct::KeyType key) const = 0;
    // The lowest key bound to the operation; -1 for operation 0 or when no key holds it.
    virtual KeyboardStruct::KeyType GetKeyType(KeyOperation::Type operation) const = 0;
};
} // namespace tessel
