#pragma once
// The controller's electronic-map object, as the main window asks it before opening a module for a map item.

#include <string>

namespace Vistrel
{
class IEmapInfo
{
public:
    virtual ~IEmapInfo() = default;
    // Whether the map holds the device's entity (a door when `door` is set); the GUID is UTF-8 text.
    virtual bool IsEmapResource(const std::string& deviceGUID, unsigned int entityID, bool door) = 0;
};
} // namespace Vistrel
