#pragma once

#include "controller/Plugin/ClientAppPluginAPI.h"

namespace tessel::test
{
// An application plug-in that takes none of the services it is handed and starts at once; a test's plug-in
// gives its ID and its module provider.
class CAppPluginStub : public IClientAppPluginAPI
{
public:
    void SetGroupManager(IGroupManager*) override {}
    void SetAlarmCenter(IAlarmCenter*) override {}
    void SetSystemManager(ISystemManager*) override {}
    void SetLocalDataManager(ILocalDataManager*) override {}
    void SetViewManager(IViewManager*) override {}
    void SetNorvDeviceManager(IAbstractNorvDeviceManager*) override {}
    void SetQueltManager(IAbstractQueltManager*) override {}
    void SetTransportThirdPartyDeviceManager(IAbstractTransportThirdPartyDeviceManager*) override {}
    void SetCalvorDeviceManager(IAbstractCalvorDeviceManager*) override {}
    void SetUpgradeServerManager(IAbstractUpgradeServerManager*) override {}
    IAbstractDBOperation* GetDBOperation() override { return nullptr; }
    bool Init() override { return true; }
    void Uninit() override {}
    void OnLoaded() override {}
    void OnUnload() override {}
};
} // namespace tessel::test
