#pragma once

#include <PluginAPI/Plugin/ICamera.h>

#include "logical/Device/AbstractQueltElement.h"
#include "logical/Entity/QueltCameraStruct.h"

#include <string>

namespace tessel
{
// A camera of a cloud device as plug-ins see it. Plug-ins built apart rely on this slot order.
class IQueltCamera : public ICamera, public IAbstractQueltElement
{
public:
    ~IQueltCamera() override = default;
    virtual bool IsStreamKeyCorrect(const std::string& key) const = 0;
    virtual bool SetStreamKey(const std::string& key, bool allChannels) const = 0;
    virtual QueltCameraStruct ToQueltStruct() const = 0;
};
} // namespace tessel
