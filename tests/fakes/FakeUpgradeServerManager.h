#pragma once

#include "logical/Device/AbstractUpgradeServerManager.h"
#include "tests/fakes/FakeDeviceManager.h"

#include <string>

namespace tessel::test
{
// A fake upgrade-server manager: only its kind and plug-in ID.
class CFakeUpgradeServerManager final : public IAbstractUpgradeServerManager, public CFakeDeviceManager
{
public:
    explicit CFakeUpgradeServerManager(const std::string& pluginId, int managerType = 8)
        : CFakeDeviceManager(pluginId, managerType)
    {
    }

    int GetManagerType() const override { return ManagerType(); }
    std::string GetPluginID() const override { return PluginID(); }
};
} // namespace tessel::test
