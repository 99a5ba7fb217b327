#pragma once

#include <PluginAPI/Device/AbstractNorvDeviceElement.h>

namespace tessel
{
// A decode output of a decoding device; the system only hands its copies back.
class IAbstractDecodeOutput : public IAbstractNorvDeviceElement
{
public:
    ~IAbstractDecodeOutput() override = default;
};
} // namespace tessel
