#pragma once

#include <PluginAPI/Device/BaseAbstractDeviceManager.h>

namespace tessel
{
// The manager of the upgrade server; the system only asks for its kind and plug-in ID.
class IAbstractUpgradeServerManager : public IBaseAbstractDeviceManager
{
public:
    virtual ~IAbstractUpgradeServerManager() = default;
};
} // namespace tessel
