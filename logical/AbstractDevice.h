#pragma once

#include "logical/AbstractEntity.h"

namespace tessel
{
// A device of a device-manager plug-in.
class IAbstractDevice : public IAbstractEntity
{
public:
    ~IAbstractDevice() override = default;
};
} // namespace tessel
