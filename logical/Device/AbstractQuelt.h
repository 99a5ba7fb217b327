#pragma once

#include "logical/Device/AbstractDevice.h"

namespace tessel
{
// A device of the cloud service.
class IAbstractQuelt : public IAbstractDevice
{
public:
    ~IAbstractQuelt() override = default;
};
} // namespace tessel
