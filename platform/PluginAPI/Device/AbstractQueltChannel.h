#pragma once

#include <PluginAPI/Device/AbstractChannel.h>
#include <PluginAPI/Device/AbstractQueltElement.h>

#include <string>

namespace tessel
{
// A channel of a cloud device. A channel is a cloud channel exactly when it is one of these.
class IAbstractQueltChannel : public IAbstractChannel, public IAbstractQueltElement
{
public:
    ~IAbstractQueltChannel() override = default;

    virtual bool IsStreamKeyCorrect(const std::string& key) const = 0;
};
} // namespace tessel
