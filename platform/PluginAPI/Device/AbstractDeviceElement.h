#pragma once

#include <PluginAPI/Device/AbstractEntity.h>

namespace tessel
{
// An element of a device (channel, alarm input, door, region ...).
class IAbstractDeviceElement : public IAbstractEntity
{
public:
    ~IAbstractDeviceElement() override = default;
};
} // namespace tessel
